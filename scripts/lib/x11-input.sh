# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that give the program pointer and key input on an X server through
# xdotool (the end-to-end tests on X11, the benchmarks, the screenshots), after window-layout.sh,
# whose park point the pointer returns to after each action. Points are in the window's pixels.

# shellcheck disable=SC2154 # PARK_X and PARK_Y come from window-layout.sh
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
