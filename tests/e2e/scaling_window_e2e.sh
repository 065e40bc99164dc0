#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks of the scaling window: the built program runs in a private X server or Wayland
# compositor, the scaling window is opened from the colour window's "Form2" button with a real
# click, driven with real clicks, and judged on screenshots of its drawing surface.
#
#   SURFACE_ORACLE=PATH/TO/surface_oracle scaling_window_e2e.sh PATH/TO/zumel PATH/TO/send_close
#   SURFACE_ORACLE=PATH/TO/surface_oracle scaling_window_e2e.sh --wayland PATH/TO/zumel \
#     PATH/TO/virtual_pointer
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# With E2E_ARTIFACTS=DIR the screenshots and program logs are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$@"
e2e_begin convert compare setpriv

# ---------------------------------------------------------------------------------------------
# What this window's checks read of the layout (window-layout.sh), in pixels inside each
# window's inner area.

readonly WIDTH=$((SCALING_WINDOW[0])) HEIGHT=$((SCALING_WINDOW[1]))
# The drawing surface: its one-pixel frame, and the inner area inside it.
readonly FRAME_LEFT=$((SCALING_SURFACE[0])) FRAME_TOP=$((SCALING_SURFACE[1]))
readonly FRAME_W=$((SCALING_SURFACE[2])) FRAME_H=$((SCALING_SURFACE[3]))
readonly SURFACE_LEFT=$((FRAME_LEFT + 1)) SURFACE_TOP=$((FRAME_TOP + 1))
readonly SURFACE_W=$((FRAME_W - 2)) SURFACE_H=$((FRAME_H - 2))
readonly SURFACE="${SURFACE_W}x${SURFACE_H}+${SURFACE_LEFT}+${SURFACE_TOP}"
readonly BACK_HEX="#FFE0C0" FRAME_HEX="#808080"
# A point is drawn as a ring of four black pixels round its centre pixel, which keeps the back
# colour. LOADED_FIGURE lists the points in the order Pt1, Pt2, Pt3.

# ---------------------------------------------------------------------------------------------
# The plane's arithmetic and the ring reader are the tests' own, in surface_oracle (built with
# the tests, named by SURFACE_ORACLE): a clicked pixel stands for its middle, a point is drawn on
# the pixel it falls in, and a ring is four black pixels round its centre.
oracle=${SURFACE_ORACLE:?SURFACE_ORACLE names the built surface_oracle}

# scaled FIGURE PX PY left|right: the figure ("X1 Y1 X2 Y2 X3 Y3") after a click with that button
# on the surface pixel PX,PY.
scaled() { "$oracle" click "$@"; }

# rings FILE: what the screenshot's surface shows, as "CENTRES|STRAY": the centre pixels of the
# rings, "X,Y" in surface pixels, and the number of painted pixels that belong to no ring.
rings() { "$oracle" rings "$1" "$SURFACE_LEFT" "$SURFACE_TOP"; }

# ring_faults FOUND FIGURE TOLERANCE [SKIP]: what is wrong when the rings FOUND (as rings prints
# them) should show the figure's points, each within TOLERANCE pixels; nothing when all is right.
# With SKIP=1 the first point is not looked for.
ring_faults() { "$oracle" faults "$@"; }

# walk_step FOUND FIGURE: how many steps along y = 5 sin x, each 0.2 to the right, take the
# figure's first point to one of the rings FOUND that is not one of the other two points; prints
# the step count (1 to 150), or nothing when no ring is on that walk.
walk_step() { "$oracle" walk "$@"; }

# ---------------------------------------------------------------------------------------------
# Driving the surface.

# scale_click WINDOW PX PY BUTTON FILE PREVIOUS: a left (1) or right (3) click on surface pixel
# PX,PY, which enlarges the figure by 1.2 or shrinks it by as much about that point. Scales
# `figure` in step, and takes the screenshot once the surface differs from PREVIOUS.
scale_click() {
  local button=left
  [ "$4" = 3 ] && button=right
  click "$1" $((SURFACE_LEFT + $2)) $((SURFACE_TOP + $3)) "$4"
  figure=$(scaled "$figure" "$2" "$3" "$button")
  wait_surface_change "$1" "$5" "$6"
}

# wait_surface_change WINDOW FILE REFERENCE: takes screenshots into FILE until the surface differs
# from the one in REFERENCE, then until the window settles.
wait_surface_change() { wait_change "$1" "$2" "$3" "$SURFACE"; }

# expect_rings WHAT FILE FIGURE TOLERANCE: the surface in FILE shows exactly the figure's three
# rings.
expect_rings() {
  local found faults
  found=$(rings "$2")
  faults=$(ring_faults "$found" "$3" "$4")
  if [ -z "$faults" ]; then
    pass "$1 (rings at ${found%|*})"
  else
    fail "$1" "$faults"
  fi
}

# next_walk_step WINDOW FILE FIGURE AFTER: takes screenshots into FILE until the first point shows
# further along its walk than AFTER steps; sets step to the count, or to nothing when it does
# not, and found to the rings last seen.
next_walk_step() {
  local i
  step=""
  found=""
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    if capture "$1" "$2"; then
      found=$(rings "$2")
      step=$(walk_step "$found" "$3")
      [ -n "$step" ] && ((step > $4)) && return 0
    fi
    step=""
    sleep 0.1
  done
  return 1
}

# expect_walking PREFIX WINDOW NAME FIGURE AFTER: the first point walks on from AFTER steps
# while the other two stay, seen on two screenshots in a row; sets step to the last count.
expect_walking() {
  local prefix=$1 win=$2 name=$3 figure=$4 first faults
  if ! next_walk_step "$win" "$work/$name-1.png" "$figure" "$5"; then
    fail "${prefix}the first ring walks on along y = 5 sin x" "rings last seen at ${found%|*}"
    return 1
  fi
  first=$step
  if ! next_walk_step "$win" "$work/$name-2.png" "$figure" "$first"; then
    fail "${prefix}the first ring keeps walking" "stayed at step $first: rings at ${found%|*}"
    return 1
  fi
  faults=$(ring_faults "$found" "$figure" 0 1)
  if [ -n "$faults" ]; then
    fail "${prefix}the second and third rings stay while the first walks" "$faults"
    return 1
  fi
  pass "${prefix}the first ring walks along y = 5 sin x (step $first, then step $step), the others stay"
}

# drag_period WINDOW SHOT X: drags the period bar's thumb, found on the screenshot SHOT, to X
# along the bar; fails when SHOT shows no thumb.
drag_period() {
  local thumb bar_y=$((PERIOD_BAR[1] + PERIOD_BAR[3] / 2))
  thumb=$(thumb_centre "$2" "${PERIOD_BAR[@]}" horizontal)
  [ -n "$thumb" ] || return 1
  drag "$1" "$thumb" "$bar_y" "$3" "$bar_y"
}

# open_scaling_window PREFIX NAME COLOUR_WINDOW: clicks "Form2" and reports whether a second
# window opens; sets scaling to its id, or to nothing.
open_scaling_window() {
  local found
  scaling=""
  click "$3" "${FORM2_BUTTON[@]}"
  if found=$(find_windows "$2" 2); then
    scaling=$(grep -vx "$3" <<<"$found")
    pass "${1}Form2 opens a second window"
  else
    fail "${1}Form2 opens a second window" "$found"
  fi
}

e2e_display

# ---------------------------------------------------------------------------------------------
# First run: the scaling window from the colour window, its figure, clicks and animation, and End
# during the animation.

open_window "" main
colour=$opened
scaling=""
[ -n "$colour" ] && open_scaling_window "" main "$colour"

plotted=""
if [ -n "$scaling" ]; then
  expect_title_and_size "scaling window: " "$scaling" Zedizer $WIDTH $HEIGHT
  [ "$window_system" = wayland ] && expect_native "scaling window: " "$scaling"

  if shoot "$scaling" "$work/blank.png"; then
    got=$(colours "$work/blank.png" "$SURFACE")
    if [ "$got" = "$BACK_HEX " ]; then
      pass "the surface opens blank in its back colour RGB(255,224,192)"
    else
      fail "the surface opens blank in its back colour RGB(255,224,192)" "colours inside the frame: $got"
    fi
    # The surface holds the focus on opening: its frame is dotted black on grey.
    frame_faults=""
    for side in "${FRAME_W}x1+${FRAME_LEFT}+${FRAME_TOP}" \
      "${FRAME_W}x1+${FRAME_LEFT}+$((FRAME_TOP + FRAME_H - 1))" \
      "1x${FRAME_H}+${FRAME_LEFT}+${FRAME_TOP}" "1x${FRAME_H}+$((FRAME_LEFT + FRAME_W - 1))+${FRAME_TOP}"; do
      got=$(colours "$work/blank.png" "$side")
      [ "$got" = "#000000 $FRAME_HEX " ] || frame_faults+=" $side: $got;"
    done
    judge "the surface has a one-pixel grey frame all round, dotted black for the focus" "$frame_faults"

    # --- Plot draws the three points of the load step.
    click "$scaling" "${PLOT_BUTTON[@]}"
    wait_surface_change "$scaling" "$work/plot.png" "$work/blank.png"
    expect_rings "Plot: three rings at (2,5), (-2,5), (-2,-5) and nothing else" "$work/plot.png" \
      "$LOADED_FIGURE" 0
    plotted="$work/plot.png"
  else
    fail "the scaling window settles for a first screenshot"
  fi

  # --- Form2 again only brings the open window forward, as it is.
  click "$colour" "${FORM2_BUTTON[@]}"
  if found=$(find_windows main 2) && grep -qx "$scaling" <<<"$found"; then
    pass "Form2 again: still one scaling window, the same one"
  else
    fail "Form2 again: still one scaling window, the same one" "$found"
  fi
  if [ -n "$plotted" ] && shoot "$scaling" "$work/form2-again.png" &&
    crops_equal "$plotted" "$work/form2-again.png" "$SURFACE"; then
    pass "Form2 again: the figure on the surface stays as it was"
  else
    fail "Form2 again: the figure on the surface stays as it was" "see form2-again.png"
  fi
fi

# --- A left click enlarges the figure by 1.2 about the clicked point; a right click at the same
# spot shrinks it by as much, back to where it was.
figure=$LOADED_FIGURE
if [ -n "$plotted" ]; then
  read -r cx cy <<<"100 150"
  scale_click "$scaling" "$cx" "$cy" 1 "$work/enlarged.png" "$plotted"
  expect_rings "left click at $cx,$cy: the rings move to the figure enlarged by 1.2 about it" \
    "$work/enlarged.png" "$figure" 0

  scale_click "$scaling" "$cx" "$cy" 3 "$work/shrunk.png" "$work/enlarged.png"
  expect_rings "right click at the same spot: the rings are back where Plot drew them, to a pixel" \
    "$work/shrunk.png" "$LOADED_FIGURE" 1
fi

# --- Move walks the first point along y = 5 sin x, at once and then on a timer; Pause stops it.
# The period is dragged to the bar's middle first, about 1.5 s: at the first 100 ms the ring
# walks off the surface within seconds, sooner than a loaded machine may take the screenshots
# that come before Pause.
if [ -n "$plotted" ]; then
  drag_period "$scaling" "$work/shrunk.png" $((PERIOD_BAR[0] + PERIOD_BAR[2] / 2))
  click "$scaling" "${MOVE_BUTTON[@]}"
  if expect_walking "Move: " "$scaling" move "$figure" 0; then
    # Stopped means settled with the first ring still on the surface (a ring walked off it also
    # leaves the picture still), and unchanged four seconds later, when a running timer would
    # have stepped at least twice.
    click "$scaling" "${PAUSE_BUTTON[@]}"
    paused_step=""
    if shoot "$scaling" "$work/paused-1.png"; then
      sleep 4
      capture "$scaling" "$work/paused-2.png"
      paused_step=$(walk_step "$(rings "$work/paused-1.png")" "$figure")
      if [ -z "$paused_step" ] || ((paused_step < step)); then
        fail "Pause: the first ring stops on its walk" "rings at $(rings "$work/paused-1.png")"
        paused_step=""
      elif ! same "$work/paused-1.png" "$work/paused-2.png"; then
        fail "Pause: nothing changes any more" "see paused-1.png, paused-2.png"
        paused_step=""
      else
        pass "Pause: the first ring stops on its walk (step $paused_step); four seconds later nothing has changed"
      fi
    else
      fail "Pause: the animation stops" "the window never settled"
    fi
  fi
fi

# --- End in the middle of the animation ends the program.
if [ -n "$colour" ]; then
  if [ -n "${paused_step:-}" ]; then
    click "$scaling" "${MOVE_BUTTON[@]}"
    expect_walking "Move after Pause: " "$scaling" resumed "$figure" "$paused_step"
  fi
  click "$colour" "${END_BUTTON[@]}"
  expect_exit "End during the animation: the program exits by itself with status 0" main
  left=$(shown_windows | tr '\n' ' ')
  if [ -z "$left" ]; then
    pass "End during the animation: no window is left on the screen"
  else
    fail "End during the animation: no window is left on the screen" "still shown: $left"
  fi
fi
[ -f "$work/main.err" ] && expect_quiet "first run: nothing on stderr" main

# ---------------------------------------------------------------------------------------------
# Second run: the colour window is closed first; the scaling window goes on working alone, and
# closing it ends the program.

park
open_window "colour window closed: " alone
colour=$opened
scaling=""
[ -n "$colour" ] && open_scaling_window "colour window closed: " alone "$colour"

if [ -n "$scaling" ]; then
  if close_window "$colour" && found=$(find_windows alone 1) && [ "$found" = "$scaling" ]; then
    pass "colour window closed: the scaling window stays, alone"
  else
    fail "colour window closed: the scaling window stays, alone" "${found:-the close message was not delivered}"
    scaling=""
  fi
fi

if [ -n "$scaling" ]; then
  shoot "$scaling" "$work/alone-blank.png"
  click "$scaling" "${PLOT_BUTTON[@]}"
  wait_surface_change "$scaling" "$work/alone-plot.png" "$work/alone-blank.png"
  expect_rings "colour window closed: Plot draws the three rings" "$work/alone-plot.png" \
    "$LOADED_FIGURE" 0

  read -r cx cy <<<"200 60"
  figure=$LOADED_FIGURE
  scale_click "$scaling" "$cx" "$cy" 1 "$work/alone-enlarged.png" "$work/alone-plot.png"
  expect_rings "colour window closed: a left click at $cx,$cy enlarges the figure about it" \
    "$work/alone-enlarged.png" "$figure" 0

  # Slowed as in the first run, so that the first ring is still on the surface at Pause.
  drag_period "$scaling" "$work/alone-enlarged.png" $((PERIOD_BAR[0] + PERIOD_BAR[2] / 2))
  click "$scaling" "${MOVE_BUTTON[@]}"
  expect_walking "colour window closed: Move: " "$scaling" alone-move "$figure" 0

  # --- Move steps at once, before the timer's first tick: with the period bar's thumb dragged
  # to its right end, 3 s, a Pause right after Move still finds the first ring a step further.
  click "$scaling" "${PAUSE_BUTTON[@]}"
  shoot "$scaling" "$work/alone-paused.png"
  before=$(walk_step "$(rings "$work/alone-paused.png")" "$figure")
  if [ -n "$before" ] &&
    drag_period "$scaling" "$work/alone-paused.png" $((PERIOD_BAR[0] + PERIOD_BAR[2] + 40)); then
    click "$scaling" "${MOVE_BUTTON[@]}"
    click "$scaling" "${PAUSE_BUTTON[@]}"
    shoot "$scaling" "$work/alone-stepped.png"
    after=$(walk_step "$(rings "$work/alone-stepped.png")" "$figure")
    if [ -n "$after" ] && ((after > before)); then
      pass "colour window closed: Move steps the first ring at once (step $before -> $after)"
    else
      fail "colour window closed: Move steps the first ring at once" \
        "step $before -> ${after:-off the walk}: rings at $(rings "$work/alone-stepped.png")"
    fi
  else
    fail "colour window closed: Pause stops the walk with the first ring on it, and the period bar shows a thumb" \
      "step ${before:-off the walk}; see alone-paused.png"
  fi
  click "$scaling" "${MOVE_BUTTON[@]}"

  # Closed in the middle of the animation: the last window, so the program ends.
  if close_window "$scaling"; then
    expect_exit "colour window closed: closing the scaling window ends the program with status 0" alone
  else
    fail "colour window closed: the close message reaches the scaling window"
  fi
fi
[ -f "$work/alone.err" ] && expect_quiet "second run: nothing on stderr" alone

finish
