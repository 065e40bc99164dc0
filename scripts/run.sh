#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the program if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: there is no desktop session here to show a window in. Start it from one, or on" \
    "a virtual X server: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec build/app/zumel
