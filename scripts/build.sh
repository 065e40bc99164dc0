#!/usr/bin/env bash
# Installs what is missing, then configures and builds. Quick when nothing changed.
#
#   scripts/build.sh              the normal build, into build/
#   scripts/build.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer, into
#                                 build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
options=()
if [ "${1:-}" = --sanitize ]; then
  dir=build-sanitize
  options=(-DZUMEL_SANITIZE=ON)
fi
scripts/install-deps.sh
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
fi
cmake --build "$dir"
