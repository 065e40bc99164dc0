#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks of a change of the screen's scale under open windows: the built program runs
# natively in a private Wayland compositor, its output at the first of STEPS (SCALE@MODE each),
# with both windows open, a disc drawn on the colour window and rings on the scaling window, and
# the output's scale and mode are changed under them to each of STEPS in turn: for example to
# twice the resolution at scale 2, which leaves the screen's size in pixels as it was (a laptop's
# panel giving way to a denser monitor). At each step, screenshots at device resolution are
# checked: what was drawn shows again at the new density in exact colours with outlines one
# device pixel wide, rings where the plane says, the swatches with outlines of whole device pixels
# as thick on every side; Plot draws the figure anew; a click on a ring's centre scales the figure
# about that very point; both windows keep their size. A plain Qt window opened before each change
# shows whether this Qt's own windows take a new scale by themselves: where they do, the program's
# windows stay the compositor's same windows; where they do not, they are made anew.
#
#   STEPS="1@1280x1024 2@2560x2048" SURFACE_ORACLE=PATH/TO/surface_oracle \
#       PLAIN_WINDOW=PATH/TO/plain_window rescale_e2e.sh --wayland PATH/TO/zumel \
#       PATH/TO/virtual_pointer
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# Fractional scales need the compositor's fractional scale protocol and a Qt that knows it; where
# either is missing, the script says which on a SKIP line and exits 77.
# With E2E_ARTIFACTS=DIR the screenshots and program logs are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$@"
if [ "$window_system" != wayland ]; then
  echo "usage: $0 --wayland PATH/TO/zumel PATH/TO/virtual_pointer" >&2
  exit 2
fi
e2e_begin convert compare setpriv awk
# shellcheck source-path=SCRIPTDIR source=lib/dense_screen.sh
source "$(dirname "$0")/lib/dense_screen.sh"
read -r -a steps <<<"${STEPS:?STEPS=\"SCALE@MODE ...\" is needed}"
density "${steps[0]%@*}"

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
  pointer move $((${mode%x*} - 10)) $((${mode#*x} - 10))
}

# ---------------------------------------------------------------------------------------------
# The plain Qt window (plain_window, named by PLAIN_WINDOW), asked through a pair of pipes. Its
# place is off both windows' at every step.

plain_window=${PLAIN_WINDOW:?PLAIN_WINDOW names the built plain_window}
readonly -a PLAIN_PLACE=(700 550)
plain_ask="" plain_answer=""

# open_plain_window: starts a plain window and waits until it is on the screen in its place; or
# fails the check that it does and returns 1.
open_plain_window() {
  local answer="" id="" i what="a plain Qt window opens beside the program's"
  rm -f "$work"/plain.*
  mkfifo "$work/plain.questions" "$work/plain.answers"
  "${program_runner[@]}" env QT_QPA_PLATFORM=wayland "$plain_window" <"$work/plain.questions" \
    >"$work/plain.answers" 2>>"$work/plain.log" &
  echo $! >"$work/plain.pid"
  exec {plain_ask}>"$work/plain.questions" {plain_answer}<"$work/plain.answers"
  if ! read -r -t 10 answer <&"$plain_answer" || [ "$answer" != shown ]; then
    fail "$what" "$(cat "$work/plain.log")"
    kill -TERM "$(<"$work/plain.pid")" 2>/dev/null
    close_plain_window
    return 1
  fi
  # The compositor shows a window from its first picture on, which follows its first expose.
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    id=$(views ".pid == $(<"$work/plain.pid") and .visible" | jq -r .id)
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ] || ! user swaymsg -q "[con_id=$id] move absolute position ${PLAIN_PLACE[*]}"; then
    fail "$what" "not in sway's tree"
    close_plain_window
    return 1
  fi
}

# plain_ratios: "WINDOW SCREEN", the plain window's native density and its screen's.
plain_ratios() {
  local answer=""
  echo >&"$plain_ask" && read -r -t 10 answer <&"$plain_answer" && echo "$answer"
}

# close_plain_window: ends the plain window's input, on which it quits, and waits for it.
close_plain_window() {
  exec {plain_ask}>&- {plain_answer}<&-
  wait "$(<"$work/plain.pid")"
  echo $? >"$work/plain.status"
}

# remake_faults BEFORE AFTER RATIOS: what is wrong with the program's windows, by their ids in
# sway before and after the change to scale $step ("ZUMEL ZEDIZER"), given the plain window's
# answer (plain_ratios) after it, whose screen must have taken that scale (a fractional one
# rounded up, as the compositor reports the output's scale in whole numbers): where Qt's own
# window took the scale too, each must be the same window; where it kept another density, each
# must have been made anew.
remake_faults() {
  local -a before after
  local own screen i
  read -r -a before <<<"$1"
  read -r -a after <<<"$2"
  read -r own screen <<<"$3"
  [ "$screen" = "$(awk -v s="$step" 'BEGIN { print (s == int(s)) ? s : int(s) + 1 }')" ] ||
    { echo "the plain window's screen is at \"$screen\"" && return; }
  for i in 0 1; do
    if [ "$own" = "$step" ] && [ "${before[i]}" != "${after[i]}" ]; then
      echo -n " window ${before[i]} made anew as ${after[i]};"
    elif [ "$own" != "$step" ] && [ "${before[i]}" = "${after[i]}" ]; then
      echo -n " window ${before[i]} kept;"
    fi
  done
}

# reconfigure SCALE MODE: sets the output's scale and mode, and the pointer's units to the new
# mode's device pixels; sets mode.
reconfigure() {
  mode=$2
  user swaymsg -q output HEADLESS-1 mode "$mode" scale "$1" && pointer layout "${mode%x*}" "${mode#*x}"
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

# Each step's mode keeps both windows on the screen, as a window larger than the screen would be
# cut down to it by the compositor when the window is made anew. For fractional scales the mode's
# size in logical pixels must be whole: sway cuts a logical size down to whole pixels, and grim
# then maps the output's rows onto fewer, blending neighbours (2400 x 1800 at 1.75 shows as
# 2400 x 1799).
mode=${steps[0]#*@}
e2e_display "$mode"
user swaymsg -q output HEADLESS-1 scale "${steps[0]%@*}"
plain_window=$(readable_copy "$plain_window" "$work/bin")
# Without the fractional scale protocol the program is given the next whole scale and sway shrinks
# its picture, so that no pixel is exact: there is nothing to check.
if [[ " ${steps[*]%@*}" =~ \.[0-9]*[1-9] ]]; then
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
drag_thumb "$colour" "${RED_THUMB[@]}" 34 0
drag_thumb "$colour" "${SIZE_THUMB[@]}" 0 10
click_scaled "$colour" "${FORM2_BUTTON[@]}"
if found=$(find_windows main 2); then
  scaling=$(grep -vx "$colour" <<<"$found")
  pass "Form2 opens the scaling window"
else
  fail "Form2 opens the scaling window" "$found"
  finish
fi
click_scaled "$scaling" "${PLOT_BUTTON[@]}"

# ---------------------------------------------------------------------------------------------
# The scale changes under both windows. The figure is enlarged about one of its points at each
# scale; until then it is placed exactly, later within a pixel, as the program's single precision
# may tip a point at a pixel's edge.

figure=$LOADED_FIGURE
tolerance=0
for change in "${steps[@]}"; do
  step=${change%@*} new_mode=${change#*@}
  ids="$(titled Zumel) $(titled Zedizer)"
  plain_shown=1
  open_plain_window || plain_shown=0
  reconfigure "$step" "$new_mode"
  density "$step"
  at="at scale $step, $new_mode:"
  mapfile -t unsteady_rects < <(clock_driven)
  shot="$work/scale-$step-$new_mode"

  awaited Zumel "$shot-colour.png" colour_faults >/dev/null
  judge "$at the colour surface's frame is $line device pixels on every side" \
    "$(frame_faults "$shot-colour.png" "$(place "${COLOUR_SURFACE[@]}")" "#808080")"
  judge "$at the disc drawn before in exact colours, its outline one device pixel" \
    "$(disc_faults "$shot-colour.png")"
  judge "$at the swatches in exact colours, their outlines $line device pixels on every side" \
    "$(swatch_faults "$shot-colour.png")"
  judge "$at the rings drawn before, each one device pixel wide, where the plane says" \
    "$(awaited Zedizer "$shot-rings.png" scaling_faults)"

  # Asked once the program's windows show the new scale, when the change has reached every
  # client.
  if ((plain_shown)); then
    ratios=$(plain_ratios)
    close_plain_window
    if [ "${ratios%% *}" = "$step" ]; then
      what="Qt's own windows take the scale by themselves; both windows stay the same ones"
    else
      what="Qt's own windows keep their old density; both windows are made anew"
    fi
    judge "$at $what" "$(remake_faults "$ids" "$(titled Zumel) $(titled Zedizer)" "$ratios")"
  fi

  scaling=$(titled Zedizer)
  [ -n "$scaling" ] || continue
  sizes=""
  for title in Zumel Zedizer; do
    read -r _ _ w h _ < <(window_facts "$(titled $title)")
    sizes+="$title ${w}x$h "
  done
  judge "$at both windows keep their size" \
    "$([ "$sizes" = "Zumel ${COLOUR_WINDOW[0]}x${COLOUR_WINDOW[1]} Zedizer ${SCALING_WINDOW[0]}x${SCALING_WINDOW[1]} " ] ||
      echo "$sizes")"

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
