#!/usr/bin/env bash
# Builds the program if needed and starts it. The build speaks only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || echo "Building zumel for the first time; this takes a few minutes." >&2
if ! scripts/build.sh >build.log 2>&1; then
  tail -n 30 build.log >&2
  echo "scripts/run.sh: the build failed; the whole log is in build.log" >&2
  exit 1
fi
exec build/app/zumel
