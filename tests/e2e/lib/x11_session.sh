# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2154 # work, helper and the checks' bookkeeping come from harness.sh
# Sourced by harness.sh, after private-display.sh and window-layout.sh: the window system of the
# X11 runs. A private Xvfb without a window manager, input through xdotool (x11-input.sh),
# screenshots through import, closes through send_close.

# shellcheck disable=SC2034 # read by harness.sh
window_system_tools=(Xvfb xauth xdotool xwininfo xprop import)
# shellcheck disable=SC2034 # read by the sourcing scripts
has_keyboard=1

window_system_stop() { stop_private_display; }

# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/x11-input.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/x11-input.sh"

# e2e_display [SIZE]: starts the private X server, with a screen of SIZE (default 1280x1024),
# and parks the pointer, or fails and ends the script.
# shellcheck disable=SC2120 # SIZE is optional; most callers take the default
e2e_display() {
  if ! start_private_display "$work" "${1:-1280x1024}" 2>"$work/xvfb.err"; then
    fail "Xvfb starts" "$(cat "$work/xvfb.err")"
    finish
  fi
  if ! xdotool getmouselocation >/dev/null 2>&1; then
    fail "the private X server admits its own clients" "$(tail -n 5 "$work/xvfb.log")"
    finish
  fi
  park
}

# What runs the program (or a command that starts it) in the session, in the process it starts.
# shellcheck disable=SC2034 # read by harness.sh
program_runner=(setpriv --pdeathsig TERM)

# program_windows PID: the ids of the process's visible top-level windows, one a line. Qt keeps
# a hidden window of its own, which --onlyvisible leaves out.
program_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# shown_windows: the ids of every window on the screen, whoever's.
shown_windows() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
  done
}

# window_facts WINDOW: "X Y WIDTH HEIGHT TITLE" of a window's inner area.
window_facts() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { printf "%s %s %s %s ", x, y, w, h }'
  xdotool getwindowname "$1"
}

# capture WINDOW FILE: what the window shows now.
capture() { import -window "$1" "$2" 2>/dev/null; }

# close_window WINDOW: asks the window to close, as its frame's close box does.
close_window() { "$helper" "$1"; }

