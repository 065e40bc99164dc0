#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, then configures and builds, reporting progress and, on failure, the
# lines that matter. Quick when nothing changed. Any failed step can be mended and the same
# command run again: a build folder whose configure failed, or made by another generator, with
# other options or for a checkout that has since moved, is configured afresh.
#
#   scripts/build.sh              the normal build, into build/
#   scripts/build.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer, into
#                                 build-sanitize/
#   scripts/build.sh --product    the program alone, without the tests and benchmarks
#                                 (-DBUILD_TESTING=OFF), into build-product/
#   scripts/build.sh --dir DIR    the normal build, into DIR
#
# The whole output of each step is in DIR.log beside the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=lib/progress.sh
. scripts/lib/progress.sh
dir=build
options=(-DZUMEL_SANITIZE=OFF -DBUILD_TESTING=ON)
while [ $# -gt 0 ]; do
  case $1 in
    --sanitize) dir=build-sanitize options=(-DZUMEL_SANITIZE=ON -DBUILD_TESTING=ON) ;;
    --product) dir=build-product options=(-DZUMEL_SANITIZE=OFF -DBUILD_TESTING=OFF) ;;
    --dir) dir=${2:?--dir needs a folder}; shift ;;
    *) sed -n '2,19p' "$0" >&2; exit 64 ;;
  esac
  shift
done
scripts/install-deps.sh
log=${dir%/}.log
: >"$log"

# A cached VARIABLE=VALUE in the build folder, empty when absent.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$dir/CMakeCache.txt" 2>/dev/null; }

configured=yes
[ -f "$dir/build.ninja" ] || configured=no
[ "$(cached CMAKE_HOME_DIRECTORY)" = "$PWD" ] || configured=no
[ "$(cached CMAKE_GENERATOR)" = Ninja ] || configured=no
for option in "${options[@]}"; do
  option=${option#-D}
  [ "$(cached "${option%%=*}")" = "${option#*=}" ] || configured=no
done
if [ $configured = no ]; then
  echo "build.sh: configuring ${dir%/}/" >&2
  if ! cmake --fresh -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" \
    >>"$log" 2>&1; then
    # Whatever the failed configure left, the next run starts it afresh.
    rm -f "$dir/build.ninja"
    report_failure "build.sh: configuring ${dir%/}/" "$log"
    exit 1
  fi
fi

# Ninja's status line reads [DONE/TOTAL] before each step; only those become progress.
if ! cmake --build "$dir" 2>&1 | tee -a "$log" |
  sed -un 's|^\[\([0-9]*\)/\([0-9]*\)\].*|\1 \2|p' |
  report_progress "build.sh: building in ${dir%/}/"; then
  report_failure "build.sh: building in ${dir%/}/" "$log"
  exit 1
fi
