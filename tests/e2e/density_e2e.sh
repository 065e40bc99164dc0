#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks on a dense screen: the built program runs in a private X server with
# QT_SCALE_FACTOR=SCALE, and screenshots of both windows are checked for exact colours and for
# frames and outlines of whole device pixels, as thick on every side.
#
#   DENSITY=SCALE SURFACE_ORACLE=PATH/TO/surface_oracle density_e2e.sh PATH/TO/zumel \
#     PATH/TO/send_close      (SCALE 1.5, 2, ...)
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
set -uo pipefail

# Where a ring lands on the dense surface is the tests' own arithmetic, in surface_oracle.
oracle=${SURFACE_ORACLE:?SURFACE_ORACLE names the built surface_oracle}
# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$@"
e2e_begin Xvfb xauth xdotool xwininfo import convert compare setpriv awk
# shellcheck source-path=SCRIPTDIR source=lib/dense_screen.sh
source "$(dirname "$0")/lib/dense_screen.sh"
density "${DENSITY:?DENSITY=SCALE is needed}"

e2e_display "$(dev 1280)x$(dev 1024)"
export QT_SCALE_FACTOR=$scale
open_window "" main
colour=$opened
[ -n "$colour" ] || finish
read -r _ _ w h _ < <(window_facts "$colour")
size="$(dev "${COLOUR_WINDOW[0]}") $(dev "${COLOUR_WINDOW[1]}")"
judge "the colour window keeps its layout: ${size/ /x} device pixels" \
  "$([ "$w $h" = "$size" ] || echo "got ${w}x$h")"

# A red mix, its thumb dragged from where it starts, and a disc of it: the size thumb, at size
# 50 on opening, dragged down a little.
drag_thumb "$colour" "${RED_THUMB[@]}" 34 0
drag_thumb "$colour" "${SIZE_THUMB[@]}" 0 10
mapfile -t unsteady_rects < <(clock_driven)
if shoot "$colour" "$work/colour.png"; then
  surface=$(place "${COLOUR_SURFACE[@]}")
  judge "the colour surface has a grey frame of $line device pixels on every side" \
    "$(frame_faults "$work/colour.png" "$surface" "#808080")"
  read -r w h x y <<<"$surface"
  inner="$((w - 2 * line))x$((h - 2 * line))+$((x + line))+$((y + line))"
  judge "the disc, its outline and its background in three exact colours" \
    "$(got=$(colours "$work/colour.png" "$inner"); [ "$(wc -w <<<"$got")" = 3 ] &&
      grep -q "#000000" <<<"$got" || echo "$got")"
  square=$(place "${SQUARE_SWATCH[@]}")
  judge "the square swatch has a black outline of $line device pixels on every side" \
    "$(frame_faults "$work/colour.png" "$square" "#000000")"
  judge "the square swatch shows two exact colours" \
    "$(count_faults "$work/colour.png" "$(geometry "$square")" 2)"
  round=$(geometry "$(place "${ROUND_SWATCH[@]}")")
  judge "the round swatch is drawn at device resolution, symmetric both ways" \
    "$(mirror_faults "$work/colour.png" "$round")"
  judge "the round swatch shows only black, its colour and the window's" \
    "$(count_faults "$work/colour.png" "$round" 3)"
else
  fail "the colour window settles for a screenshot"
fi

# The scaling window and its rings.
unsteady_rects=()
click_scaled "$colour" "${FORM2_BUTTON[@]}"
if found=$(find_windows main 2); then
  scaling=$(grep -vx "$colour" <<<"$found")
  click_scaled "$scaling" "${PLOT_BUTTON[@]}"
  if shoot "$scaling" "$work/scaling.png"; then
    surface=$(place "${SCALING_SURFACE[@]}")
    judge "the scaling surface has a grey frame of $line device pixels on every side" \
      "$(frame_faults "$work/scaling.png" "$surface" "#808080")"
    read -r w h x y <<<"$surface"
    iw=$((w - 2 * line)) ih=$((h - 2 * line)) ix=$((x + line)) iy=$((y + line))
    judge "the rings and their background in exact colours" \
      "$(got=$(colours "$work/scaling.png" "${iw}x${ih}+${ix}+${iy}"); [ "$got" = "#000000 #FFE0C0 " ] || echo "$got")"
    faults=""
    read -r -a figure <<<"$LOADED_FIGURE"
    for ((i = 0; i < 6; i += 2)); do
      point="${figure[i]} ${figure[i + 1]}"
      # shellcheck disable=SC2086 # two coordinates
      read -r px py r < <("$oracle" ring $point "$iw" "$ih")
      cx=$((ix + px)) cy=$((iy + py))
      for end in "$((cx - r)) $cy" "$((cx + r)) $cy" "$cx $((cy - r))" "$cx $((cy + r))"; do
        # shellcheck disable=SC2086 # two coordinates
        [ "$(rgb "$work/scaling.png" $end)" = "0 0 0" ] || faults+=" ($point): no ink at $end;"
      done
      [ "$(rgb "$work/scaling.png" $((cx - r + 1)) "$cy")" = "255 224 192" ] ||
        faults+=" ($point): outline thicker than one pixel;"
    done
    judge "Plot: rings one device pixel wide where the plane says" "$faults"
  else
    fail "the scaling window settles for a screenshot"
  fi
else
  fail "Form2 opens the scaling window" "$found"
fi
finish
