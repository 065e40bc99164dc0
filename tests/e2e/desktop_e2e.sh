#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks of both windows on a desktop whose compositor manages them: the built program
# runs natively in a private desktop compositor (mutter, or KWin), where windows have frames, a
# stacking order, activation and minimising. Both windows must look as on a private X server, to
# the pixel; the scaling window's Plot and clicks must land where the plane says; Form2 must bring
# the scaling window to the front over the colour window each time, and back from minimised, by
# mouse and by keyboard; and either window may be closed first, the last close ending the
# program with status 0, nothing on stderr.
#
#   DESKTOP_SCALE=SCALE SURFACE_ORACLE=PATH/TO/surface_oracle desktop_e2e.sh --mutter \
#     PATH/TO/zumel PATH/TO/mutter_driver.py
#   DESKTOP_SCALE=SCALE SURFACE_ORACLE=... desktop_e2e.sh --kwin PATH/TO/zumel PATH/TO/kwin_input
#
# SCALE is the screen's (1 unless told; 2; 1.25 or 1.5 where the compositor and Qt speak the
# fractional scale protocol, else the run says why on a SKIP line and exits 77). Prints PASS or
# FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed. With
# E2E_ARTIFACTS=DIR the screenshots and program logs are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$@"
case $window_system in
  mutter | kwin) ;;
  *)
    echo "usage: $0 --mutter|--kwin PATH/TO/zumel PATH/TO/HELPER" >&2
    exit 2
    ;;
esac
e2e_begin convert compare setpriv awk Xvfb xauth xdotool import
# shellcheck source-path=SCRIPTDIR source=lib/dense_screen.sh
source "$(dirname "$0")/lib/dense_screen.sh"
desktop_scale=${DESKTOP_SCALE:-1}
density "$desktop_scale"
mapfile -t unsteady_rects < <(clock_driven)
oracle=${SURFACE_ORACLE:?SURFACE_ORACLE names the built surface_oracle}

# The screen: the windows side by side at any scale, in device pixels.
SCREEN_SIZE="$(dev 1280)x$(dev 1024)"
readonly SCREEN_SIZE
readonly WIDTH=${COLOUR_WINDOW[0]} HEIGHT=${COLOUR_WINDOW[1]}
readonly SCALING_W=${SCALING_WINDOW[0]} SCALING_H=${SCALING_WINDOW[1]}

# ---------------------------------------------------------------------------------------------
# Helpers.

# ring_faults FILE FIGURE TOLERANCE: what is wrong with the scaling surface in FILE (the window's
# inner area), which should show the figure's three rings, each within TOLERANCE pixels of its
# point's pixel, and nothing else.
ring_faults() {
  local w h x y
  read -r w h x y <<<"$(inside "$(place "${SCALING_SURFACE[@]}")")"
  "$oracle" pieces "$1" "$x" "$y" "$w" "$h" "$2" "$3" || echo "surface_oracle pieces failed"
}

# differing A B: the number of pixels that differ between two images of one size, or a word on
# why they cannot be compared.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# expect_same WHAT FILE REFERENCE: two screenshots are the same to the pixel.
expect_same() {
  local got
  got=$(differing "$2" "$3")
  if [ "$got" = 0 ]; then
    pass "$1"
  else
    fail "$1" "$got pixels differ; see $(basename "$2"), $(basename "$3")"
  fi
}

# region WINDOW: the device pixels of the window's inner area on the screen, as WxH+X+Y.
region() {
  local x y w h
  read -r x y w h _ < <(window_facts "$1") || return 1
  echo "$(dev "$w")x$(dev "$h")+$x+$y"
}

# screen_region FILE GEOMETRY: the screen now, cut to the region.
screen_region() {
  screen "$work/screen.png" && convert "$work/screen.png" -crop "$2" +repage "$1"
}

# shows WHAT_FILE GEOMETRY: whether the screen shows WHAT_FILE in the region now.
shows() { screen_region "$work/shows.png" "$2" && same "$work/shows.png" "$1"; }

# expect_front WHAT GEOMETRY NAME: the screen shows the scaling window's picture (scaling_front)
# over the region where it overlaps the colour window, and not the colour window's there
# (colour_front), within the harness's wait. On failure the region is kept as NAME.png, the
# screen as NAME-screen.png.
expect_front() {
  if wait_for shows "$scaling_front" "$2"; then
    pass "$1: the scaling window is in front of the colour window on the screen"
  else
    screen_region "$work/$3.png" "$2"
    cp "$work/screen.png" "$work/$3-screen.png"
    local why="the overlap shows something else" id place
    same "$work/$3.png" "$colour_front" && why="the colour window stays in front"
    id=$(scaling_among "$(program_windows "$(<"$work/main.pid")")")
    place=$(region "$id" 2>/dev/null)
    [ -n "$place" ] && [ "$place" != "$2" ] &&
      why+="; the scaling window shows at $place, off its place $2 over the colour window"
    fail "$1: the scaling window comes to the front of the colour window on the screen" \
      "$why; see $3.png, $3-screen.png"
  fi
}

# press_form2: clicks Form2 and leaves the pointer resting on it, as a hand does. GNOME's
# compositor activates a window only while the pointer whose press earned it is still over the
# window that asked; a pointer sent off at once, as the other clicks' is, gets there first.
press_form2() {
  at "$colour" "$(dev "${FORM2_BUTTON[0]}")" "$(dev "${FORM2_BUTTON[1]}")" &&
    pointer press 1 && pointer release 1
}

# scaling_among IDS: the one of the windows IDS titled as the scaling window.
scaling_among() {
  local id title
  for id in $1; do
    read -r _ _ _ _ title < <(window_facts "$id")
    [ "$title" = Zedizer ] && echo "$id"
  done
}

# still_one_scaling WHAT: the run still has two windows, one of them the scaling window, and
# mutter says that one is active; sets scaling to it. A compositor that will not activate the
# open window may see the program map it again, as a window of its own: it is found by title.
still_one_scaling() {
  local found=""
  if wait_for one_scaling; then
    scaling=$(<"$work/scaling.id")
    pass "$1: still one scaling window"
    if wait_for active_now "$scaling"; then
      pass "$1: the compositor has activated the scaling window"
    else
      fail "$1: the compositor has activated the scaling window" "$(window_state "$scaling")"
    fi
  else
    found=$(program_windows "$(<"$work/main.pid")" | tr '\n' ' ')
    fail "$1: still one scaling window" "windows: $found"
  fi
}

# one_scaling: whether the run has two windows, one of them titled as the scaling window, whose
# id it writes to scaling.id. A window the program maps again may be seen between two looks.
one_scaling() {
  local found id
  found=$(program_windows "$(<"$work/main.pid")")
  [ "$(wc -w <<<"$found")" = 2 ] && id=$(scaling_among "$found") && [ "$(wc -w <<<"$id")" = 1 ] &&
    echo "$id" >"$work/scaling.id"
}

# active_now WINDOW: whether the window has the keyboard.
active_now() { [ "$(window_state "$1")" = active ]; }

# colour_to_front WHAT: puts the scaling window back over the colour window where it shows
# elsewhere, brings the colour window to the front over it and waits until the overlap shows it.
colour_to_front() {
  local x y
  read -r x y _ <<<"$(region "$scaling" | tr 'x+' '  ' | awk '{ print $3, $4 }')"
  if [ "$x $y" != "$overlap_x $overlap_y" ] &&
    ! window_move "$scaling" "$overlap_x" "$overlap_y"; then
    fail "$1: the scaling window moves back over the colour window" "at $(region "$scaling")"
    return 1
  fi
  window_activate "$colour"
  if wait_for shows "$colour_front" "$overlap"; then return 0; fi
  fail "$1: the colour window comes to the front for the next check" "see screen.png"
  return 1
}

# ---------------------------------------------------------------------------------------------
# Fractional scales: only where the compositor offers the fractional scale protocol and Qt binds
# it; else the compositor gives the program the next whole scale and shrinks its picture, and no
# pixel could be exact.

if [[ $desktop_scale == *.* ]]; then
  e2e_display "$SCREEN_SIZE" 1
  start probe
  protocol="wp_fractional_scale_manager_v1"
  if found=$(find_windows probe 1); then
    log="$work/protocol/$(<"$work/probe.pid").wl"
    # Qt binds the protocol from 6.5 on; where the compositor does not offer it, Qt's version
    # says whether it would.
    qt=$(readlink -f "$(ldd "$zumel" | awk '/libQt6Core/ { print $3 }')")
    qt=${qt##*.so.}
    missing=""
    grep -q "global(.*\"$protocol\"" "$log" || missing="$window_system offers no $protocol"
    if ! grep -q "bind(.*\"$protocol\"" "$log"; then
      if [ -z "$missing" ] || [ "$(printf '%s\n' "$qt" 6.5 | sort -V | head -n 1)" != 6.5 ]; then
        missing+="${missing:+; }Qt $qt does not know $protocol"
      fi
    fi
    close_window "$found"
    wait_exit probe >/dev/null
  else
    fail "a first run with its protocol logged opens its window" "$found"
    finish
  fi
  # Where Qt draws the frame (client_frames, mutter), the content starts part of the way into a
  # device pixel (Qt's 3-pixel border is 4.5 device pixels at 1.5), and the compositor stretches
  # the framed buffer, whose size is then no whole number of device pixels, by a fraction at its
  # far edge: no pixel comparison with X11, where the content starts on a whole pixel, could be
  # exact. A compositor that draws the frames itself (KWin) is judged at these scales.
  if [ -z "$missing" ] && [ "${client_frames:-0}" = 1 ]; then
    missing="Qt draws the frames on $window_system: the content lies off the device grid"
  fi
  [ -z "$missing" ] || skip "scale $desktop_scale: $missing"
  window_system_stop
fi

# ---------------------------------------------------------------------------------------------
# The reference: the same build on a private X server at the same density, both windows as they
# open. Without a window manager both stand at the screen's corner, the scaling window over the
# colour window, so the colour window is taken before Form2.

mkdir -p "$work/x11"
x11_reference() {
  local pid ids scaling_id colour_id i
  if ! start_private_display "$work/x11" "$SCREEN_SIZE" 2>"$work/xvfb.err"; then
    fail "Xvfb starts for the reference pictures" "$(cat "$work/xvfb.err")"
    return 1
  fi
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$desktop_scale" \
    setpriv --pdeathsig TERM "$zumel" >"$work/x11.out" 2>"$work/x11.err" &
  pid=$!
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    colour_id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$colour_id" ] && break
    sleep 0.1
  done
  xdotool mousemove "$(dev 1270)" "$(dev 1020)"
  x11_settled "$colour_id" "$work/x11-colour.png" || return 1
  xdotool mousemove --window "$colour_id" "$(dev "${FORM2_BUTTON[0]}")" "$(dev "${FORM2_BUTTON[1]}")" \
    click 1 mousemove "$(dev 1270)" "$(dev 1020)"
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    ids=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
    scaling_id=$(grep -vx "$colour_id" <<<"$ids" | head -n 1)
    [ -n "$scaling_id" ] && break
    sleep 0.1
  done
  x11_settled "$scaling_id" "$work/x11-scaling.png" || return 1
  kill -TERM "$pid"
  wait "$pid"
  stop_private_display
  unset DISPLAY XAUTHORITY
}

# x11_settled WINDOW FILE: the window's picture on the X server once two in a row are the same
# outside the unsteady rectangles.
x11_settled() {
  local i
  rm -f "$work/x11-previous.png"
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    if [ -n "$1" ] && import -window "$1" "$2" 2>/dev/null && masked "$2" "$work/x11-current.png"; then
      [ -f "$work/x11-previous.png" ] && same "$work/x11-previous.png" "$work/x11-current.png" &&
        return 0
      mv "$work/x11-current.png" "$work/x11-previous.png"
    fi
    sleep 0.2
  done
  fail "the reference window settles on the X server" "window ${1:-none}"
  return 1
}

x11_reference || finish

# ---------------------------------------------------------------------------------------------
# The desktop session.

e2e_display "$SCREEN_SIZE" "$desktop_scale"
at_scale="at scale $desktop_scale:"

open_window "$at_scale " main
colour=$opened
[ -n "$colour" ] || finish
expect_title_and_size "colour window: " "$colour" Zumel "$WIDTH" "$HEIGHT"
expect_native "colour window: " "$colour"
if shoot "$colour" "$work/colour.png"; then
  masked "$work/colour.png" "$work/colour-masked.png"
  masked "$work/x11-colour.png" "$work/x11-colour-masked.png"
  expect_same "colour window: the same pixels as on X11 but for the clock label and End button" \
    "$work/colour-masked.png" "$work/x11-colour-masked.png"
else
  fail "colour window: settles for a screenshot"
fi

click_scaled "$colour" "${FORM2_BUTTON[@]}"
scaling=""
if found=$(find_windows main 2); then
  scaling=$(grep -vx "$colour" <<<"$found")
  pass "Form2 opens a second window"
else
  fail "Form2 opens a second window" "$found"
  finish
fi
expect_title_and_size "scaling window: " "$scaling" Zedizer "$SCALING_W" "$SCALING_H"
expect_native "scaling window: " "$scaling"
if shoot "$scaling" "$work/scaling.png"; then
  expect_same "scaling window: the same pixels as on X11" "$work/scaling.png" "$work/x11-scaling.png"
else
  fail "scaling window: settles for a screenshot"
fi

# --- Plot draws the figure where the plane says; a click on the first ring's centre enlarges it
# by 1.2 about that point.
figure=$LOADED_FIGURE
click_scaled "$scaling" "${PLOT_BUTTON[@]}"
read -r sw sh sx sy <<<"$(inside "$(place "${SCALING_SURFACE[@]}")")"
wait_change "$scaling" "$work/plot.png" "$work/scaling.png" "${sw}x${sh}+${sx}+${sy}"
judge "Plot: three rings where the plane puts (2,5), (-2,5), (-2,-5), nothing else" \
  "$(ring_faults "$work/plot.png" "$figure" 0)"
read -r x1 y1 _ <<<"$figure"
read -r px py _ <<<"$("$oracle" ring "$x1" "$y1" "$sw" "$sh")"
click "$scaling" $((sx + px)) $((sy + py))
figure=$("$oracle" click "$figure" "$px" "$py" left "$sw" "$sh")
wait_change "$scaling" "$work/clicked.png" "$work/plot.png" "${sw}x${sh}+${sx}+${sy}"
judge "a click on the first ring's centre enlarges the figure by 1.2 about it" \
  "$(ring_faults "$work/clicked.png" "$figure" 1)"

# ---------------------------------------------------------------------------------------------
# The windows overlap: the scaling window is moved by its title bar over the colour window's
# surface and bars, clear of its title bar, its clock label and its buttons. Which window is in
# front is read on the screen in the overlap: the scaling window's picture, or the colour
# window's.

read -r cx cy _ < <(window_facts "$colour")
overlap_x=$((cx + $(dev 20))) overlap_y=$((cy + $(dev 40)))
if ! window_move "$scaling" "$overlap_x" "$overlap_y"; then
  fail "the scaling window moves over the colour window by its title bar" \
    "at $(window_facts "$scaling")"
  finish
fi
overlap=$(region "$scaling")
scaling_front="$work/front-scaling.png" colour_front="$work/front-colour.png"
shoot "$scaling" "$work/overlap-scaling.png"
screen_region "$scaling_front" "$overlap"
window_activate "$colour"
wait_change "$colour" "$work/overlap-colour.png" "$work/colour.png" "$(crop "${COLOUR_SURFACE[@]}")"
screen_region "$colour_front" "$overlap"
if same "$scaling_front" "$colour_front"; then
  fail "the overlap shows the window in front: the two pictures differ" "see front-*.png"
  finish
fi
pass "the windows overlap; the colour window comes to the front with a click on its title bar"

# --- Form2 brings the scaling window to the front, each time.
for time in first second; do
  press_form2
  expect_front "Form2 with the windows overlapping, the $time time" "$overlap" "form2-$time"
  still_one_scaling "Form2, the $time time"
  colour_to_front "after Form2, the $time time" || break
done

# --- Space on the focused Form2 button does as a click.
key "$colour" space
expect_front "Space on Form2 with the windows overlapping" "$overlap" "form2-space"
still_one_scaling "Space on Form2"

# --- Minimised from its frame, the scaling window comes back to the front with Form2. It is put
# back over the colour window, in front, first: its place must show the colour window after.
read -r x y _ <<<"$(region "$scaling" | tr 'x+' '  ' | awk '{ print $3, $4 }')"
[ "$x $y" = "$overlap_x $overlap_y" ] || window_move "$scaling" "$overlap_x" "$overlap_y"
window_activate "$scaling"
if ! wait_for shows "$scaling_front" "$overlap"; then
  fail "the scaling window is over the colour window, in front, before it is minimised" \
    "at $(region "$scaling")"
fi
window_minimise "$scaling"
if wait_for shows "$colour_front" "$overlap" && [ "$(window_state "$scaling")" = minimised ]; then
  pass "the frame's minimise control minimises the scaling window: the colour window shows in its place"
else
  fail "the frame's minimise control minimises the scaling window" \
    "scaling window $(window_state "$scaling")"
fi
press_form2
expect_front "Form2 with the scaling window minimised" "$overlap" "form2-minimised"
still_one_scaling "Form2 with the scaling window minimised"
if shoot "$scaling" "$work/back.png"; then
  judge "after all that the scaling surface still shows the enlarged figure" \
    "$(ring_faults "$work/back.png" "$figure" 1)"
else
  fail "after all that the scaling window settles for a screenshot"
fi

# ---------------------------------------------------------------------------------------------
# Closing orders. The colour window first: the scaling window stays and works, and closing it
# ends the program.

if [ "$(window_state "$scaling")" = minimised ]; then
  fail "the scaling window is back for the closing order" "still minimised"
else
  close_window "$colour"
  if found=$(find_windows main 1) && [ "$found" = "$scaling" ]; then
    pass "colour window closed first: the scaling window stays, alone"
    shoot "$scaling" "$work/alone.png"
    click_scaled "$scaling" "${PLOT_BUTTON[@]}"
    wait_change "$scaling" "$work/alone-plot.png" "$work/alone.png" "${sw}x${sh}+${sx}+${sy}"
    judge "colour window closed first: Plot still draws the figure as it stands" \
      "$(ring_faults "$work/alone-plot.png" "$figure" 1)"
    close_window "$scaling"
    expect_exit "colour window closed first: closing the scaling window ends the program with status 0" main
  else
    fail "colour window closed first: the scaling window stays, alone" "$found"
  fi
fi
expect_quiet "first run: nothing on stderr" main

# The other order, in a new run: the scaling window first, the colour window still works (Space
# on Form2, focused by the click that opened the first scaling window, opens another), and
# closing it ends the program.
park
open_window "second run: " other
colour=$opened
if [ -n "$colour" ]; then
  click_scaled "$colour" "${FORM2_BUTTON[@]}"
  if found=$(find_windows other 2); then
    scaling=$(grep -vx "$colour" <<<"$found")
    close_window "$scaling"
    if found=$(find_windows other 1) && [ "$found" = "$colour" ]; then
      pass "scaling window closed first: the colour window stays, alone"
      key "$colour" space
      if found=$(find_windows other 2); then
        pass "Space on Form2 opens the scaling window again"
        close_window "$(grep -vx "$colour" <<<"$found")"
        find_windows other 1 >/dev/null
      else
        fail "Space on Form2 opens the scaling window again" "$found"
      fi
      close_window "$colour"
      expect_exit "scaling window closed first: closing the colour window ends the program with status 0" other
    else
      fail "scaling window closed first: the colour window stays, alone" "$found"
    fi
  else
    fail "second run: Form2 opens a second window" "$found"
  fi
fi
expect_quiet "second run: nothing on stderr" other

finish
