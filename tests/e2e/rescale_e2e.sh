#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks of a change of the screen's scale under open windows: the built program runs
# natively in a private Wayland compositor, its output at the first of SCALES, with both windows
# open, a disc drawn on the colour window and rings on the scaling window, and the output's scale
# is changed under them to each of SCALES in turn. At each scale, screenshots at device resolution
# are checked: what was drawn shows again at the new density in exact colours with outlines one
# device pixel wide, rings where the plane says, the swatches with outlines of whole device pixels
# as thick on every side; Plot draws the figure anew; a click on a ring's centre scales the figure
# about that very point; both windows keep their size.
#
#   SCALES="1 2 1 3" SURFACE_ORACLE=PATH/TO/surface_oracle rescale_e2e.sh --wayland \
#       PATH/TO/zumel PATH/TO/virtual_pointer
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# Fractional scales need the compositor's fractional scale protocol and a Qt that knows it; where
# either is missing, the script says which on a SKIP line and exits 77.
# With E2E_ARTIFACTS=DIR the screenshots and program logs are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh" "$@"
if [ "$window_system" != wayland ]; then
  echo "usage: $0 --wayland PATH/TO/zumel PATH/TO/virtual_pointer" >&2
  exit 2
fi
e2e_begin convert compare setpriv awk
# shellcheck source-path=SCRIPTDIR source=e2e_density.sh
source "$(dirname "$0")/e2e_density.sh"
read -r -a scales <<<"${SCALES:?SCALES=\"SCALE ...\" is needed}"
density "${scales[0]}"

# ---------------------------------------------------------------------------------------------
# Layout, in pixels inside each window's inner area.

# A screen large enough for both windows at scale 3: a window larger than the screen would be cut
# down to it by the compositor when the window is made anew. Its size in logical pixels is whole
# at every scale checked (1.25, 1.5, 1.75, 2, 3): sway cuts a logical size down to whole pixels,
# and grim then maps the output's rows onto fewer, blending neighbours (2400 x 1800 at 1.75 shows
# as 2400 x 1799).
readonly -a SCREEN_SIZE=(2100 1680)
readonly -a FORM2_BUTTON=(260 492) PLOT_BUTTON=(76 304)
# The scaling surface's points after the load step.
readonly LOADED_FIGURE="2 5 -2 5 -2 -5"

# ---------------------------------------------------------------------------------------------
# The plane's arithmetic and the ring reader are the tests' own, in surface_oracle (built with
# the tests, named by SURFACE_ORACLE): on an inner area of w x h device pixels a point falls in a
# pixel, a clicked pixel stands for its middle, a ring is an outline 2r + 1 pixels across.
oracle=${SURFACE_ORACLE:?SURFACE_ORACLE names the built surface_oracle}

# ring_faults FILE FIGURE TOLERANCE: what is wrong with the scaling surface in FILE, which should
# show the figure's three rings and nothing else: ink in three 8-connected pieces, each exactly
# 2r + 1 device pixels across with its centre within TOLERANCE pixels of a point's pixel and left
# in the back colour, every other pixel in the back colour. A ring drawn at another density and
# scaled shows as a piece of the wrong size; a ring cut up, as more pieces.
# shellcheck disable=SC2317 # called through awaited
ring_faults() {
  local w h x y
  read -r w h x y <<<"$(inside "$(place "${SCALING_SURFACE[@]}")")"
  "$oracle" pieces "$1" "$x" "$y" "$w" "$h" "$2" "$3" || echo "surface_oracle pieces failed"
}

# disc_faults FILE: what is wrong with the colour surface in FILE, which should show a disc
# centred on it: three exact colours, and through the centre, along the row and the column, the
# background, one black pixel, the fill, one black pixel and the background again.
disc_faults() {
  local w h x y faults="" got line_geometry
  read -r w h x y <<<"$(inside "$(place "${COLOUR_SURFACE[@]}")")"
  got=$(colours "$1" "${w}x${h}+${x}+${y}")
  [ "$(wc -w <<<"$got")" = 3 ] && grep -q "#000000" <<<"$got" || faults+=" colours: $got;"
  for line_geometry in "${w}x1+${x}+$((y + h / 2))" "1x${h}+$((x + w / 2))+${y}"; do
    got=$(convert "$1" -crop "$line_geometry" +repage -depth 8 txt:- | awk '
      NR > 1 { if ($3 != last) { if (n) printf "%s%s", sep, runs; sep = " "; runs = $3 "x"; n = 0 }
               last = $3; n++; runs = $3 "x" n }
      END { printf "%s%s\n", sep, runs }')
    awk '{ exit !(NF == 5 && $2 == "#000000x1" && $4 == "#000000x1" && $1 ~ /^#/ &&
                  substr($1, 1, 7) == substr($5, 1, 7) && substr($3, 1, 7) != substr($1, 1, 7)) }' \
      <<<"$got" || faults+=" through the centre ($line_geometry): $got;"
  done
  echo "$faults"
}

# tap WINDOW X Y [BUTTON]: clicks device pixel X,Y of the window. The pointer's units are the
# screen's device pixels at any scale: the layout always spans the whole screen.
tap() {
  local wx wy
  read -r wx wy _ < <(window_facts "$1")
  pointer move $(($(dev "$wx") + $2)) $(($(dev "$wy") + $3)) &&
    pointer press "${4:-1}" && pointer release "${4:-1}"
  # Away from both windows at any scale, so that no hover highlight shows.
  pointer move $((SCREEN_SIZE[0] - 10)) $((SCREEN_SIZE[1] - 10))
}

# titled TITLE: the id of the program's visible window titled TITLE. A window may be made anew
# on the screen when the scale changes, under a new id.
titled() { views ".pid == $(<"$work/main.pid") and .visible and .name == \"$1\"" | jq -r .id; }

# awaited TITLE FILE CHECK: screenshots of the window titled TITLE into FILE, each once the
# window has settled, until `CHECK FILE` finds no fault or five tries have passed; prints the
# faults last found. A change of scale shows at once, as the compositor scales the picture the
# window had; the window's own answer to it follows.
awaited() {
  local file=$2 check=$3 faults="no screenshot" i win
  for ((i = 0; i < 5; i++)); do
    ((i == 0)) || sleep 1
    win=$(titled "$1")
    if [ -z "$win" ] || ! shoot "$win" "$file"; then continue; fi
    # Without the alpha channel a capture has when the window reaches beyond the screen.
    convert "$file" -alpha off "$file"
    faults=$("$check" "$file")
    [ -z "$faults" ] && break
  done
  echo "$faults"
}

# swatch_faults FILE: what is wrong with the colour window's swatches in FILE: the square with a
# black outline of $line device pixels on every side round one colour, the round one symmetric
# both ways in black, its colour and the window's.
swatch_faults() {
  local square round faults
  square=$(place "${SQUARE_SWATCH[@]}") round=$(geometry "$(place "${ROUND_SWATCH[@]}")")
  faults=$(frame_faults "$1" "$square" "#000000")$(count_faults "$1" "$(geometry "$square")" 2)
  [ -z "$faults" ] || echo " square:$faults"
  faults=$(mirror_faults "$1" "$round")$(count_faults "$1" "$round" 3)
  [ -z "$faults" ] || echo " round:$faults"
}

# colour_faults FILE, scaling_faults FILE: what is wrong with either window's drawing surface, and
# the colour window's swatches.
# shellcheck disable=SC2317 # both called through awaited
colour_faults() {
  frame_faults "$1" "$(place "${COLOUR_SURFACE[@]}")" "#808080"
  disc_faults "$1"
  swatch_faults "$1"
}
# shellcheck disable=SC2317
scaling_faults() { ring_faults "$1" "$figure" "$tolerance"; }

# ask_fractional: whether the program can draw at the output's fractional scale, asked of a run of
# its own with its Wayland protocol logged: sway must offer the fractional scale protocol and Qt
# know it, which shows as Qt binding it whatever the program does. Qt then shows a buffer of
# device pixels through a viewport at the window's logical size; whether the program draws for
# that scale is for the checks to see. Sets fractional_missing to what is missing, or to nothing.
ask_fractional() {
  local found="" protocol="wp_fractional_scale_manager_v1"
  program_env=(WAYLAND_DEBUG=client)
  if ! start probe || ! found=$(find_windows probe 1); then
    fail "a first run with its protocol logged opens its window" "$found"
    finish
  fi
  program_env=()
  close_window "$found"
  wait_exit probe >/dev/null
  fractional_missing=""
  if ! grep -q "global(.*\"$protocol\"" "$work/probe.err"; then
    fractional_missing="sway offers no $protocol"
  elif ! grep -q "bind(.*\"$protocol\"" "$work/probe.err"; then
    fractional_missing="Qt does not know $protocol"
  fi
}

e2e_display "${SCREEN_SIZE[0]}x${SCREEN_SIZE[1]}"
user swaymsg -q output HEADLESS-1 scale "${scales[0]}"
# Without the fractional scale protocol the program is given the next whole scale and sway shrinks
# its picture, so that no pixel is exact: there is nothing to check.
if [[ " ${scales[*]}" =~ \.[0-9]*[1-9] ]]; then
  ask_fractional
  [ -z "$fractional_missing" ] ||
    skip "fractional scales: $fractional_missing; the picture would be shrunk from a whole scale"
fi

# ---------------------------------------------------------------------------------------------
# Both windows open at the first scale: a disc of a red mix on the colour window, the figure's
# rings on the scaling window. The windows sit at the screen's corner, so that a position in the
# window's device pixels is one in the pointer's units, the screen's device pixels. There sway also
# shows Qt's buffer (the logical size times the scale, halves rounded up: 899 x 806 at 1.5) one to
# one; at a position whose device offset has another fraction it may show it a pixel shorter,
# resampled, as the windows' sizes are not whole at fractional scales.

open_window "" main
colour=$opened
[ -n "$colour" ] || finish
drag "$colour" "$(dev 155)" "$(dev 368)" "$(dev 189)" "$(dev 368)"
drag "$colour" "$(dev 64)" "$(dev 396)" "$(dev 64)" "$(dev 406)"
click "$colour" "$(dev "${FORM2_BUTTON[0]}")" "$(dev "${FORM2_BUTTON[1]}")"
if found=$(find_windows main 2); then
  scaling=$(grep -vx "$colour" <<<"$found")
  pass "Form2 opens the scaling window"
else
  fail "Form2 opens the scaling window" "$found"
  finish
fi
click "$scaling" "$(dev "${PLOT_BUTTON[0]}")" "$(dev "${PLOT_BUTTON[1]}")"

# ---------------------------------------------------------------------------------------------
# The scale changes under both windows. The figure is enlarged about one of its points at each
# scale; until then it is placed exactly, later within a pixel, as the program's single precision
# may tip a point at a pixel's edge.

figure=$LOADED_FIGURE
tolerance=0
for step in "${scales[@]}"; do
  user swaymsg -q output HEADLESS-1 scale "$step"
  density "$step"
  at="at scale $step:"
  unsteady_rects=("$(dev 360),$(dev 384) $(($(dev 569) - 1)),$(($(dev 441) - 1))"
    "$(dev 472),$(dev 472) $(($(dev 553) - 1)),$(($(dev 505) - 1))")
  shot="$work/scale-$step"

  awaited Zumel "$shot-colour.png" colour_faults >/dev/null
  judge "$at the colour surface's frame is $line device pixels on every side" \
    "$(frame_faults "$shot-colour.png" "$(place "${COLOUR_SURFACE[@]}")" "#808080")"
  judge "$at the disc drawn before in exact colours, its outline one device pixel" \
    "$(disc_faults "$shot-colour.png")"
  judge "$at the swatches in exact colours, their outlines $line device pixels on every side" \
    "$(swatch_faults "$shot-colour.png")"
  judge "$at the rings drawn before, each one device pixel wide, where the plane says" \
    "$(awaited Zedizer "$shot-rings.png" scaling_faults)"
  scaling=$(titled Zedizer)
  [ -n "$scaling" ] || continue
  sizes=""
  for title in Zumel Zedizer; do
    read -r _ _ w h _ < <(window_facts "$(titled $title)")
    sizes+="$title ${w}x$h "
  done
  judge "$at both windows keep their size" \
    "$([ "$sizes" = "Zumel 599x537 Zedizer 324x368 " ] || echo "$sizes")"

  # Plot clears the surface and draws the figure again, at the density of the moment; the focus
  # goes to the button, off the surface's frame.
  tap "$scaling" "$(dev "${PLOT_BUTTON[0]}")" "$(dev "${PLOT_BUTTON[1]}")"
  judge "$at Plot draws the rings again where the plane says" \
    "$(awaited Zedizer "$shot-plot.png" scaling_faults)"
  judge "$at the scaling surface's frame is $line device pixels on every side" \
    "$(frame_faults "$shot-plot.png" "$(place "${SCALING_SURFACE[@]}")" "#808080")"

  # A click on the first ring's centre enlarges the figure about that point: that ring stays.
  read -r w h x y <<<"$(inside "$(place "${SCALING_SURFACE[@]}")")"
  read -r x1 y1 _ <<<"$figure"
  read -r px py _ <<<"$("$oracle" ring "$x1" "$y1" "$w" "$h")"
  tap "$scaling" $((x + px)) $((y + py))
  figure=$("$oracle" click "$figure" "$px" "$py" left "$w" "$h")
  tolerance=1
  wait_change "$scaling" "$shot-clicked.png" "$shot-plot.png" "${w}x${h}+${x}+${y}"
  judge "$at a click on the first ring's centre enlarges the figure by 1.2 about it" \
    "$(awaited Zedizer "$shot-clicked.png" scaling_faults)"
done
# Qt 6.8's Wayland window, told a fractional scale after its first frame, asks for the next frame
# before Qt has taken in the new ratio, and Qt's own check prints this when that frame comes; a
# plain Qt Widgets window opened at such a scale prints it too. Anything else is ours.
expect_quiet "nothing on stderr but Qt's own stale ratio notice" main \
  "^The cached device pixel ratio value was stale on window update\."
finish
