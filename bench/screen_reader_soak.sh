#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# The program's memory over a long session with a screen reader: on a private X server with a
# desktop session's buses and Orca listening and speaking, the scaling window animates at 10 ms,
# the colour window's clock ticks, and every minute the red bar is dragged to and fro and the
# scaling surface clicked. Prints a line of the program's resident memory every half minute, then key=value
# lines: the memory after the first minute, at the end, and their ratio.
#
#   bench/screen_reader_soak.sh ZUMEL [MINUTES]
#
# MINUTES is 30 unless told.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 ZUMEL [MINUTES]" >&2
  exit 2
fi
zumel=$1 minutes=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x11_session.sh
source "$here/x11_session.sh"
bench_requires orca script
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/screen-reader.sh
source "$here/../scripts/lib/screen-reader.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-soak.XXXXXX")
program=""
cleanup() {
  local pid
  for pid in "$program" "$screen_reader_pid"; do
    [ -n "$pid" ] || continue
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  stop_session_buses
  stop_private_display
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "screen_reader_soak.sh: $*" >&2
  exit 1
}

other_screen_reader && fail "an Orca of this user runs already; a second will not start beside it"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
clean_session "$work"
screen_reader_home "$work"
start_private_display "$work"
start_session_bus "$work"
start_accessibility_bus "$work"
start_screen_reader "$work/orca.log" || fail "Orca did not start: $(tail -c 300 "$work/orca.log")"
park

setpriv --pdeathsig TERM "$zumel" >"$work/zumel.out" 2>"$work/zumel.err" &
program=$!
# window TITLE: the program's visible window of that title, once it is there.
window() {
  local id i
  for ((i = 0; i < 50; i++)); do
    for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id" && return 0
    done
    sleep 0.2
  done
  fail "no window \"$1\""
}
colour=$(window Zumel)
click "$colour" "${FORM2_BUTTON[@]}"
scaling=$(window Zedizer)
# Side by side: there is no window manager to place them.
xdotool windowmove "$scaling" 650 0
sleep 1
animate_fastest "$scaling" "$work" || fail "no thumb on the period bar"

# rss: the program's resident memory now, kB.
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$program/status"; }
echo "minute rss_kb"
at_one=""
for ((half = 1; half <= 2 * minutes; half++)); do
  sleep 30
  kill -0 "$program" 2>/dev/null || fail "the program ended: $(tail -c 300 "$work/zumel.err")"
  if ((half % 2 == 0)); then
    # A drag of the red bar to and fro, then a click on the animating surface: left and right
    # by turns, so that the figure neither grows nor shrinks away.
    drag "$colour" "${RED_THUMB[@]}" $((RED_THUMB[0] + 30)) "${RED_THUMB[1]}"
    drag "$colour" $((RED_THUMB[0] + 30)) "${RED_THUMB[1]}" "${RED_THUMB[@]}"
    click "$scaling" $((SCALING_SURFACE[0] + 100)) $((SCALING_SURFACE[1] + 120)) $((half % 4 ? 3 : 1))
  fi
  now=$(rss)
  [ "$half" -eq 2 ] && at_one=$now
  awk -v m="$half" -v kb="$now" 'BEGIN { printf "%.1f %d\n", m / 2, kb }'
done
echo "soak_minutes=$minutes"
echo "soak_rss_after_one_minute_kb=$at_one"
echo "soak_rss_at_end_kb=$now"
awk -v a="$now" -v b="$at_one" 'BEGIN { printf "soak_rss_end_over_one_minute=%.3f\n", a / b }'
echo "soak_utterances=$(spoken "$work/orca.log" | wc -l)"
echo "soak_stderr_lines=$(wc -l <"$work/zumel.err")"
