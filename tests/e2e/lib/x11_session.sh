# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2154 # work, helper and the checks' bookkeeping come from harness.sh
# Sourced by harness.sh, after private-display.sh: the window system of the X11 runs. A private Xvfb without a window
# manager, input through xdotool, screenshots through import, closes through send_close.

# shellcheck disable=SC2034 # read by harness.sh
window_system_tools=(Xvfb xauth xdotool xwininfo xprop import)
# shellcheck disable=SC2034 # read by the sourcing scripts
has_keyboard=1

window_system_stop() { stop_private_display; }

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

park() { xdotool mousemove "$PARK_X" "$PARK_Y"; }

# click WINDOW X Y [BUTTON [TIMES]]: clicks at X,Y inside the window (the left button once unless
# told), then parks the pointer.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${5:-1}" --delay 40 "${4:-1}" \
    mousemove "$PARK_X" "$PARK_Y"
}

# wheel WINDOW X Y NOTCHES: turns the wheel toward the user over X,Y, then parks the pointer.
wheel() { click "$1" "$2" "$3" 5 "$4"; }

# drag WINDOW X0 Y0 X1 Y1: presses the left button at X0,Y0, moves to X1,Y1 in two steps and
# releases there, then parks the pointer.
drag() {
  local win=$1
  xdotool mousemove --window "$win" "$2" "$3" mousedown 1 \
    mousemove --window "$win" $((($2 + $4) / 2)) $((($3 + $5) / 2)) \
    mousemove --window "$win" "$4" "$5" mouseup 1 \
    mousemove "$PARK_X" "$PARK_Y"
}

# shift_drag WINDOW X Y DX: a drag along a row, DX pixels from X,Y in three steps, with Shift held
# from before the press until after the release; then parks the pointer.
shift_drag() {
  local win=$1 x=$2 y=$3 dx=$4
  xdotool mousemove --window "$win" "$x" "$y" keydown shift mousedown 1 \
    mousemove --window "$win" $((x + dx / 3)) "$y" \
    mousemove --window "$win" $((x + 2 * dx / 3)) "$y" \
    mousemove --window "$win" $((x + dx)) "$y" mouseup 1 keyup shift \
    mousemove "$PARK_X" "$PARK_Y"
}

# key WINDOW KEY: gives the window the keyboard and presses KEY there.
key() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key "$2"
}
