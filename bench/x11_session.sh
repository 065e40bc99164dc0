# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the benchmarks that drive the program on a private X server with a desktop session's
# buses: the private display, the session's buses, the windows' layout, X11 input and the reading
# of a scroll bar's thumb, bench_requires and animate_fastest.

# bench_requires TOOL...: ends the script at once, saying what to install, unless every tool the
# benchmark needs, these and those of the X11 session, is installed.
bench_requires() {
  local tool
  for tool in xdotool xwininfo import convert "$@"; do
    command -v "$tool" >/dev/null || {
      echo "$(basename "$0"): $tool is not installed (scripts/install-deps.sh installs it)" >&2
      exit 1
    }
  done
}
bench_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib" && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/private-display.sh
source "$bench_lib/private-display.sh"
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/scroll-bar-reading.sh
source "$bench_lib/scroll-bar-reading.sh"
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/window-layout.sh
source "$bench_lib/window-layout.sh"
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/x11-input.sh
source "$bench_lib/x11-input.sh"
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/session-bus.sh
source "$bench_lib/session-bus.sh"

# animate_fastest WINDOW WORK: drags the scaling window's period bar to its far left (10 ms), as
# found in a screenshot kept in WORK, then presses "Move"; returns 1 when no thumb is found.
animate_fastest() {
  local thumb bar_y
  import -window "$1" "$2/scaling.png"
  thumb=$(thumb_centre "$2/scaling.png" "${PERIOD_BAR[@]}" horizontal)
  [ -n "$thumb" ] || return 1
  bar_y=$((PERIOD_BAR[1] + PERIOD_BAR[3] / 2))
  drag "$1" "$thumb" "$bar_y" $((PERIOD_BAR[0] - 40)) "$bar_y"
  click "$1" "${MOVE_BUTTON[@]}"
}
