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
# shellcheck source-path=SCRIPTDIR source=lib/window-layout.sh
source scripts/lib/window-layout.sh
# shellcheck source-path=SCRIPTDIR source=lib/x11-input.sh
source scripts/lib/x11-input.sh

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
start_private_display "$work" "$(dev 1280)x$(dev 1024)" || {
  echo "screenshot.sh: Xvfb did not start" >&2
  exit 1
}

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
  local i rect
  local -a unsteady=()
  while read -r rect; do unsteady+=(-draw "rectangle $rect"); done < <(clock_driven)
  for ((i = 0; i < 50; i++)); do
    import -window "$win" "$1"
    convert "$1" -fill black "${unsteady[@]}" "$work/now.png"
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

settle "$work/step.png"
# About 6 levels per pixel along a level bar, 1.5 sizes along the size bar; each input action
# (x11-input.sh) is followed by a settled screenshot.
drag_thumb "$win" "${RED_THUMB[@]}" 34 0; settle "$work/step.png"   # red, about 200
drag_thumb "$win" "${GREEN_THUMB[@]}" 20 0; settle "$work/step.png" # green, about 120
drag_thumb "$win" "${BLUE_THUMB[@]}" 10 0; settle "$work/step.png"  # blue, about 60
drag_thumb "$win" "${SIZE_THUMB[@]}" 0 10; settle "$work/step.png"  # size, about 65

mkdir -p docs
settle "$work/final.png"
cp "$work/final.png" "docs/colour_window$suffix.png"
echo "wrote docs/colour_window$suffix.png"

# The scaling window opens over the colour window's corner; no window manager moves it.
colour_win=$win
click_scaled "$win" "${FORM2_BUTTON[@]}"; settle "$work/step.png"
await_window "scaling window" "$colour_win"
settle "$work/step.png"
click_scaled "$win" "${PLOT_BUTTON[@]}"; settle "$work/step.png"
# The surface's middle pixel.
read -r mid_x mid_y <<<"$(middle "${SCALING_SURFACE[@]}")"
for ((i = 0; i < 3; i++)); do # enlarge about the middle three times, which spreads the rings
  click_scaled "$win" "$mid_x" "$mid_y"; settle "$work/step.png"
done
# and shrink about a point down and left, which shifts them that way
click_scaled "$win" 100 200 3; settle "$work/step.png"
settle "$work/final.png"
cp "$work/final.png" "docs/scaling_window$suffix.png"
echo "wrote docs/scaling_window$suffix.png"
