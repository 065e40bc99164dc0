#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks of a change of the screen's scale under open windows: the built program runs
# natively in a private Wayland compositor with both windows open, a disc drawn on the colour
# window and rings on the scaling window, and the output's scale is changed under them, from 1 to
# 2, back to 1 and to 3. At each scale, screenshots at device resolution are checked: what was
# drawn shows again at the new density in exact colours with outlines one device pixel wide,
# rings where the plane says; Plot draws the figure anew; a click on a ring's centre scales the
# figure about that very point; both windows keep their size.
#
#   SURFACE_ORACLE=PATH/TO/surface_oracle rescale_e2e.sh --wayland PATH/TO/zumel \
#       PATH/TO/virtual_pointer
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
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
density 1

# ---------------------------------------------------------------------------------------------
# Layout, in pixels inside each window's inner area.

# A screen large enough for both windows at scale 3: a window larger than the screen would be cut
# down to it by the compositor when the window is made anew.
readonly -a SCREEN_SIZE=(2400 1800)
readonly -a FORM2_BUTTON=(260 492) PLOT_BUTTON=(76 304)
# The drawing surfaces' places, frames included.
readonly -a COLOUR_SURFACE=(16 8 313 297) SCALING_SURFACE=(16 32 273 249)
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

# colour_faults FILE, scaling_faults FILE: what is wrong with either window's drawing surface.
# shellcheck disable=SC2317 # both called through awaited
colour_faults() {
  frame_faults "$1" "$(place "${COLOUR_SURFACE[@]}")" "#808080"
  disc_faults "$1"
}
# shellcheck disable=SC2317
scaling_faults() { ring_faults "$1" "$figure" "$tolerance"; }

e2e_display "${SCREEN_SIZE[0]}x${SCREEN_SIZE[1]}"

# ---------------------------------------------------------------------------------------------
# Both windows open at scale 1: a disc of a red mix on the colour window, the figure's rings on
# the scaling window.

open_window "" main
colour=$opened
[ -n "$colour" ] || finish
drag "$colour" 155 368 189 368
drag "$colour" 64 396 64 406
click "$colour" "${FORM2_BUTTON[@]}"
if found=$(find_windows main 2); then
  scaling=$(grep -vx "$colour" <<<"$found")
  pass "Form2 opens the scaling window"
else
  fail "Form2 opens the scaling window" "$found"
  finish
fi
click "$scaling" "${PLOT_BUTTON[@]}"

# ---------------------------------------------------------------------------------------------
# The scale changes under both windows. (Fractional scales are left out: sway gives the program
# the next whole scale and shrinks its picture, so no pixel there is exact.) The figure is
# enlarged about one of its points at each scale; until then it is placed exactly, later within
# a pixel, as the program's single precision may tip a point at a pixel's edge.

figure=$LOADED_FIGURE
tolerance=0
for step in 1 2 1 3; do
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
expect_quiet "nothing on stderr" main
finish
