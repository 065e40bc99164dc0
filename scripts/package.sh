#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the program alone (build-product/, without the tests and
# benchmarks, which the package never holds) and makes the Debian package from it; prints the
# path of the .deb. Install it with: sudo apt-get install ./zumel_VERSION_ARCH.deb
#
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh --product >&2
out=build/package
log=$out/cpack.log
mkdir -p "$out"
rm -f "$out"/*.deb
if ! cpack --config build-product/CPackConfig.cmake -B "$out" >"$log" 2>&1; then
  cat "$log" >&2
  echo "package.sh: cpack failed" >&2
  exit 1
fi
realpath "$out"/zumel_*.deb
