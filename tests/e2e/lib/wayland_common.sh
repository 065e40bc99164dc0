# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the Wayland window-system libraries: what they share, made of each library's own
# `at WINDOW X Y` (the pointer to a point in the window's inner area), `pointer COMMAND` (move,
# press, release, wheel), `park` and `window_shell WINDOW` ("APP_ID SHELL").

# click WINDOW X Y [BUTTON [TIMES]]: clicks at X,Y inside the window (the left button once unless
# told), then parks the pointer.
click() {
  local i
  at "$1" "$2" "$3"
  for ((i = 0; i < ${5:-1}; i++)); do
    ((i == 0)) || sleep 0.04
    pointer press "${4:-1}" && pointer release "${4:-1}"
  done
  park
}

# wheel WINDOW X Y NOTCHES: turns the wheel toward the user over X,Y, then parks the pointer.
wheel() {
  local i
  at "$1" "$2" "$3"
  for ((i = 0; i < $4; i++)); do
    ((i == 0)) || sleep 0.04
    pointer wheel 1
  done
  park
}

# drag WINDOW X0 Y0 X1 Y1: presses the left button at X0,Y0, moves to X1,Y1 in two steps and
# releases there, then parks the pointer.
drag() {
  at "$1" "$2" "$3" && pointer press 1
  at "$1" $((($2 + $4) / 2)) $((($3 + $5) / 2))
  at "$1" "$4" "$5"
  pointer release 1
  park
}

# expect_native PREFIX WINDOW: the window came natively, not through XWayland, and carries the
# program's app id, by which the desktop matches it to its entry and icon.
expect_native() {
  local got
  got=$(window_shell "$2")
  if [ "$got" = "org.zumel.Zumel xdg_shell" ]; then
    pass "${1}native Wayland window with app id org.zumel.Zumel"
  else
    fail "${1}native Wayland window with app id org.zumel.Zumel" "app id and shell: $got"
  fi
}
