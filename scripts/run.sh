#!/usr/bin/env bash
# Builds the program if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
exec build/app/zumel
