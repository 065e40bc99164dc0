#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Builds the program and runs every test (unit, widget, stress, installation and end-to-end),
# first in the normal build, then again in the sanitizer build, where any memory error, leak or
# undefined behaviour fails the test that caused it.
#
#   scripts/test.sh                 both builds
#   scripts/test.sh --normal-only   the normal build alone
set -euo pipefail
cd "$(dirname "$0")/.."
builds=2
case ${1:-} in
  "") ;;
  --normal-only) builds=1 ;;
  *) sed -n '2,12p' "$0" >&2; exit 64 ;;
esac
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
[ $builds -eq 2 ] || exit 0
scripts/build.sh --sanitize
# The source's format and licence headers do not depend on the build. The desktops' runs (label
# desktop) judge how the compositors manage the windows, which the sanitizers do not change;
# the program's own code on Wayland runs under them in sway.
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^(format_check|reuse_lint)$' \
  -LE desktop
