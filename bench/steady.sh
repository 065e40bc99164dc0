#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Steady-state figures of the program against the floor on a private X server, with a desktop
# session's session bus and accessibility bus: processor time while idle (only the clock ticking)
# and while animating at the shortest period, with the frames per second the animation really puts
# on screen, counted as frames drawn on the drawing surface's rectangle. The program and the
# floor run side by side and are measured over the same seconds: on a shared machine a figure taken
# a minute later is not comparable. And processor time while the red bar's thumb is dragged to and
# fro, in each by turns, as there is one pointer.
#
#   bench/steady.sh ZUMEL FLOOR FIRST_FRAME_HELPER [SECONDS [REPEATS]]
#
# SECONDS (10 unless told) is the length of each measurement, REPEATS (3) how many are taken of
# each state; every figure printed (key=value lines) is the median of its repeats. With
# STEADY_LISTENER=PATH/TO/atspi_listen a screen reader's listener runs on the accessibility bus.
set -euo pipefail

if [ $# -lt 3 ] || [ $# -gt 5 ]; then
  echo "usage: $0 ZUMEL FLOOR FIRST_FRAME_HELPER [SECONDS [REPEATS]]" >&2
  exit 2
fi
zumel=$1 floor=$2 helper=$3 seconds=${4:-10} repeats=${5:-3}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x11_session.sh
source "$here/x11_session.sh"
# shellcheck disable=SC2119 # no tools beyond the X11 session's
bench_requires
# shellcheck source-path=SCRIPTDIR source=stats.sh
source "$here/stats.sh"

# The scaling surface's inner area, inside its one-pixel frame; the floor, a plain program of the
# colour window's shape, draws on the colour surface's place.
readonly -a SCALING_INNER=($((SCALING_SURFACE[0] + 1)) $((SCALING_SURFACE[1] + 1))
  $((SCALING_SURFACE[2] - 2)) $((SCALING_SURFACE[3] - 2)))
# Where the windows go on the 1280 x 1024 screen: the colour window at the top left, the
# scaling window to its right, the floor below that; none overlaps another.
readonly -a SCALING_AT=(650 0) FLOOR_AT=(650 400)
# Time for a window to settle after it opens or an action, before a measurement.
readonly SETTLE_S=2

work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-bench.XXXXXX")
pids=()
started=""
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  stop_session_buses
  stop_private_display
  rm -rf "$work"
}
trap cleanup EXIT
clean_session "$work"
start_private_display "$work"
start_session_bus "$work"
start_accessibility_bus "$work"
# With a screen reader's listener on the accessibility bus, both programs turn their
# accessibility on and tell it of every change, as with a screen reader running.
if [ -n "${STEADY_LISTENER:-}" ]; then
  setpriv --pdeathsig TERM "$STEADY_LISTENER" >"$work/listen.out" 2>"$work/listen.err" &
  pids+=($!)
  for ((i = 0; i < 100; i++)); do
    grep -qx ready "$work/listen.out" && break
    sleep 0.1
  done
  grep -qx ready "$work/listen.out" || fail "the listener did not start: $(head -c 300 "$work/listen.err")"
fi
park

fail() {
  echo "steady.sh: $*" >&2
  exit 1
}

# run COMMAND...: starts a program in the background; sets started to its process id.
run() {
  setpriv --pdeathsig TERM "$@" >>"$work/run.out" 2>>"$work/run.err" &
  started=$!
  pids+=("$started")
}

# stop PID: ends a program that run started.
stop() {
  local pid kept=()
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  for pid in "${pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  pids=("${kept[@]}")
}

# windows PID COUNT: the program's visible windows once there are COUNT, one id a line.
windows() {
  local ids i
  for ((i = 0; i < 50; i++)); do
    kill -0 "$1" 2>/dev/null || fail "a program ended: $(tail -c 300 "$work/run.err")"
    ids=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true)
    if [ "$(wc -w <<<"$ids")" -eq "$2" ]; then
      echo "$ids"
      return 0
    fi
    sleep 0.2
  done
  fail "no $2 visible windows of process $1"
}

# move_window WINDOW X Y: moves a window there (there is no window manager to object).
move_window() {
  xdotool windowmove "$1" "$2" "$3"
}

# rect WINDOW [LEFT TOP WIDTH HEIGHT]: a part of the window (all of it when none is given) on
# the screen, as X,Y,W,H.
rect() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print x, y, w, h }')
  if [ $# -eq 5 ]; then
    echo "$((x + $2)),$((y + $3)),$4,$5"
  else
    echo "$x,$y,$w,$h"
  fi
}

# measure PREFIX PID RECT PREFIX PID RECT: measures both programs over the same intervals, so
# that whatever else the machine does weighs on both alike. Prints, for each, the medians over
# the repeats of PREFIX_frames_per_s= (frames drawn on RECT), PREFIX_cpu_pct=,
# PREFIX_sched_cpu_pct= and the X server's PREFIX_xvfb_cpu_pct= and PREFIX_xvfb_sched_cpu_pct=
# (one server draws for both); then, as FIRST_PREFIX_round_ratio_min= and _max=, the range of
# the first program's scheduler processor time over the second's, taken within each repeat.
measure() {
  local r prefix pid area counters
  rm -f "$work/$1.count" "$work/$4.count"
  for ((r = 0; r < repeats; r++)); do
    counters=()
    while read -r prefix pid area; do
      "$helper" --count "$seconds" --rect "$area" --cpu "app=$pid" --cpu "xvfb=$xvfb_pid" \
        >>"$work/$prefix.count" &
      counters+=($!)
    done <<<"$1 $2 $3
$4 $5 $6"
    for pid in "${counters[@]}"; do wait "$pid" || fail "$1, $4: a measurement failed"; done
  done
  for prefix in "$1" "$4"; do
    medians_by_key <"$work/$prefix.count" | grep -v -e '^seconds=' -e '^frames=' |
      sed -e 's/^app_//' -e "s/^/${prefix}_/"
  done
  # A repeat's two lines were written in the same seconds, so they pair by line number.
  paste -d ' ' "$work/$1.count" "$work/$4.count" | awk -v key="$1_round_ratio" '
    {
      first = second = ""
      for (i = 1; i <= NF; i++) {
        if (split($i, kv, "=") != 2 || kv[1] != "app_sched_cpu_pct") continue
        if (first == "") first = kv[2]; else second = kv[2]
      }
      if (second == "" || second <= 0) next
      r = first / second
      if (!seen || r < low) low = r
      if (!seen || r > high) high = r
      seen = 1
    }
    END { if (seen) printf "%s_min=%.3f\n%s_max=%.3f\n", key, low, key, high }'
}

# --- Idle: the colour window alone with its clock ticking, and the floor with its clock. The
# windows sit side by side, so that neither draws on the other.
run "$zumel"
program=$started
run "$floor"
floor_pid=$started
colour=$(windows "$program" 1)
floor_window=$(windows "$floor_pid" 1)
move_window "$colour" 0 0
move_window "$floor_window" "${FLOOR_AT[@]}"
sleep "$SETTLE_S"
measure idle_program "$program" "$(rect "$colour")" idle_floor "$floor_pid" "$(rect "$floor_window")"

# --- Dragging: the red bar's thumb held and swept to and fro, a pixel every 10 ms, in the
# program and in the floor by turns, as there is one pointer; each goes first every other
# repeat, since the one measured first costs more (some 5 to 10 % in the same program twice).
# sweep WINDOW FILE: the drag on the window's red bar (its thumb found in FILE, a screenshot),
# for the measurement's seconds.
sweep() {
  local x y i moves=()
  x=$(thumb_centre "$2" "${RED_BAR[@]}" horizontal)
  [ -n "$x" ] || fail "no thumb on the red bar"
  y=$((RED_BAR[1] + RED_BAR[3] / 2))
  for ((i = 0; i < seconds * 100; i++)); do
    moves+=(mousemove --window "$1" $((x + (i / 30 % 2 ? 30 - i % 30 : i % 30))) "$y" sleep 0.01)
  done
  xdotool mousemove --window "$1" "$x" "$y" mousedown 1 "${moves[@]}" mouseup 1
  park
}
import -window "$colour" "$work/program.png"
import -window "$floor_window" "$work/floor.png"
for ((r = 0; r < repeats; r++)); do
  order=(program floor)
  ((r % 2 == 0)) || order=(floor program)
  for side in "${order[@]}"; do
    [ "$side" = program ] && pid=$program window=$colour || pid=$floor_pid window=$floor_window
    "$helper" --count "$seconds" --rect "$(rect "$window" "${RED_BAR[@]}")" --cpu "app=$pid" \
      >>"$work/dragging_$side.count" &
    counter=$!
    sweep "$window" "$work/$side.png"
    wait "$counter" || fail "dragging: a measurement failed"
  done
done
for side in program floor; do
  medians_by_key <"$work/dragging_$side.count" | grep -e '^app_sched_cpu_pct=' -e '^app_cpu_pct=' |
    sed -e 's/^app_//' -e "s/^/dragging_${side}_/"
done
stop "$floor_pid"

# --- Animating: the scaling window opened from the colour window, its period bar's thumb
# dragged to the far left (10 ms), then "Move"; the floor animating beside it.
click "$colour" "${FORM2_BUTTON[@]}"
scaling=$(windows "$program" 2 | grep -vx "$colour")
move_window "$scaling" "${SCALING_AT[@]}"
sleep 0.5
animate_fastest "$scaling" "$work" || fail "no thumb on the period bar"
run "$floor" animate
floor_pid=$started
floor_window=$(windows "$floor_pid" 1)
move_window "$floor_window" "${FLOOR_AT[@]}"
sleep "$SETTLE_S"
measure animating_program "$program" "$(rect "$scaling" "${SCALING_INNER[@]}")" \
  animating_floor "$floor_pid" "$(rect "$floor_window" "${COLOUR_SURFACE[@]}")"
