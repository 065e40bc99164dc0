#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Takes the pictures of the two windows for the docs: runs the built program on a private X
# server, drags the three level bars and the size bar to a mixed colour with its disc and saves
# the colour window as docs/colour_window.png; then opens the scaling window with "Form2", plots
# its figure, scales it with a few clicks and saves it as docs/scaling_window.png. Builds nothing.
# With --scale 2 it does the same on a screen of twice the density (QT_SCALE_FACTOR=2) and saves
# docs/colour_window@2x.png and docs/scaling_window@2x.png; any other scale, 1.5 say, likewise.
#
#   scripts/screenshot.sh [--scale SCALE] [PATH/TO/zumel]      (default: build/app/zumel)
set -euo pipefail
cd "$(dirname "$0")/.."

scale=1
suffix=""
if [ "${1:-}" = --scale ]; then
  scale=$2
  [ "$scale" = 1 ] || suffix="@${scale}x"
  shift 2
fi
zumel=${1:-build/app/zumel}
if [ ! -x "$zumel" ]; then
  echo "screenshot.sh: no program at $zumel; build it first (scripts/build.sh)" >&2
  exit 1
fi
for tool in Xvfb xauth xdotool import convert compare setpriv; do
  command -v "$tool" >/dev/null || {
    echo "screenshot.sh: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  }
done

# shellcheck source-path=SCRIPTDIR source=lib/private-display.sh
source scripts/lib/private-display.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-shot.XXXXXX")
app_pid=""
cleanup() {
  set +e # a killed process's status must not stop the clean-up half-way
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  stop_private_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

clean_session "$work"
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
# px N: a length in the window's pixels at standard density, in screen pixels.
px() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", int(n * s + 0.5) }'; }
start_private_display "$work" "$(px 1280)x$(px 1024)" || {
  echo "screenshot.sh: Xvfb did not start" >&2
  exit 1
}

park() { xdotool mousemove "$(px 1270)" "$(px 1020)"; }
park
"$zumel" >"$work/zumel.log" 2>&1 &
app_pid=$!

# await_window WHAT [OLD]: sets win to the program's visible window other than OLD once it shows.
await_window() {
  local i
  win=""
  for ((i = 0; i < 50; i++)); do
    win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "${2:-0}" | head -n 1) || true
    [ -n "$win" ] && return 0
    sleep 0.2
  done
  echo "screenshot.sh: the $1 did not show: $(cat "$work/zumel.log")" >&2
  exit 1
}
await_window "colour window"

# settle FILE: a screenshot of $win once two captures in a row agree outside the colour window's
# clock label and End button, which change every second.
settle() {
  local i
  for ((i = 0; i < 50; i++)); do
    import -window "$win" "$1"
    convert "$1" -fill black -draw "rectangle $(px 360),$(px 384) $(($(px 569) - 1)),$(($(px 441) - 1))" \
      -draw "rectangle $(px 472),$(px 472) $(($(px 553) - 1)),$(($(px 505) - 1))" "$work/now.png"
    if [ -f "$work/before.png" ] && compare -metric AE "$work/before.png" "$work/now.png" null: 2>/dev/null; then
      rm -f "$work/before.png"
      return 0
    fi
    mv "$work/now.png" "$work/before.png"
    sleep 0.2
  done
  echo "screenshot.sh: the window did not settle" >&2
  return 1
}

# drag X0 Y0 X1 Y1: a thumb drag with the left button, in window coordinates.
drag() {
  xdotool mousemove --window "$win" "$(px "$1")" "$(px "$2")" mousedown 1 \
    mousemove --window "$win" "$(px $((($1 + $3) / 2)))" "$(px $((($2 + $4) / 2)))" \
    mousemove --window "$win" "$(px "$3")" "$(px "$4")" mouseup 1
  park
  settle "$work/step.png"
}

# click X Y [BUTTON]: a click in window coordinates, left unless told.
click() {
  xdotool mousemove --window "$win" "$(px "$1")" "$(px "$2")" click "${3:-1}"
  park
  settle "$work/step.png"
}

settle "$work/step.png"
# Level thumbs start at x 155 in their bars; about 6 levels per pixel.
drag 155 368 189 368 # red, about 200
drag 155 408 175 408 # green, about 120
drag 155 448 165 448 # blue, about 60
# The size thumb starts at y 396 (size 50); about 1.5 per pixel.
drag 64 396 64 406 # size, about 65

mkdir -p docs
settle "$work/final.png"
cp "$work/final.png" "docs/colour_window$suffix.png"
echo "wrote docs/colour_window$suffix.png"

# The scaling window opens over the colour window's corner; no window manager moves it.
colour_win=$win
click 260 492 # Form2
await_window "scaling window" "$colour_win"
settle "$work/step.png"
click 76 304 # Plot
# The surface's inner area starts at 17,33; its middle is at 152,156.
click 152 156   # enlarge about the middle,
click 152 156   # twice more, which spreads the rings well apart,
click 152 156
click 100 200 3 # and shrink about a point down and left, which shifts them that way
settle "$work/final.png"
cp "$work/final.png" "docs/scaling_window$suffix.png"
echo "wrote docs/scaling_window$suffix.png"
