#!/usr/bin/env bash
# Builds the program and runs every test (unit, widget, stress, installation and end-to-end),
# first in the normal build, then again in the sanitizer build, where any memory error, leak or
# undefined behaviour fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build.sh --sanitize
# The source format does not depend on the build.
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^format_check$'
