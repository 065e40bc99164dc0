#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Start-up figures of the program against the floor: the time from exec to the first frame on
# screen, and the peak resident memory by then. Both run alternately on one private X server
# (started here, since it ends with the shell that started it), after one warm-up run each.
#
#   bench/startup.sh ZUMEL FLOOR FIRST_FRAME_HELPER [RUNS [SESSION]]
#
# RUNS (15 unless told) is the number of measured runs of each. SESSION is `desktop` (the
# default): the server comes with a desktop session's session bus and accessibility bus, as
# every desktop user has them; or `none`: no bus at all, as under a bare virtual X server.
# Prints key=value lines, each key starting startup_ (startup_none_ without a session):
# medians, minima and maxima of the first frame, the peak memory and the processor time to the
# first frame, and the median ratios program / floor. A check comes first: the floor started
# after a 300 ms sleep must measure about 300 ms later than without it.
set -euo pipefail

if [ $# -lt 3 ] || [ $# -gt 5 ] || [[ ! ${5:-desktop} =~ ^(desktop|none)$ ]]; then
  echo "usage: $0 ZUMEL FLOOR FIRST_FRAME_HELPER [RUNS [desktop|none]]" >&2
  exit 2
fi
zumel=$1 floor=$2 helper=$3 runs=${4:-15} session=${5:-desktop}
key=startup
[ "$session" = desktop ] || key=startup_$session

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/private-display.sh
source "$here/../scripts/lib/private-display.sh"
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/session-bus.sh
source "$here/../scripts/lib/session-bus.sh"
# shellcheck source-path=SCRIPTDIR source=stats.sh
source "$here/stats.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-bench.XXXXXX")
cleanup() {
  stop_session_buses
  stop_private_display
  rm -rf "$work"
}
trap cleanup EXIT
clean_session "$work"
start_private_display "$work"
unset DBUS_SESSION_BUS_ADDRESS
if [ "$session" = desktop ]; then
  start_session_bus "$work"
  start_accessibility_bus "$work"
fi

# measure NAME COMMAND...: one run; appends "first_frame_ms peak_rss_kb cpu_ms" to NAME.txt.
measure() {
  local name=$1 line
  shift
  if ! line=$("$helper" -- "$@" 2>>"$work/$name.err"); then
    echo "startup.sh: $name did not show a first frame: $(tail -n 3 "$work/$name.err")" >&2
    exit 1
  fi
  sed -E 's/first_frame_ms=([0-9.]+) peak_rss_kb=([0-9]+) cpu_ms=([0-9.]+)/\1 \2 \3/' <<<"$line" \
    >>"$work/$name.txt"
}

measure check-plain "$floor"
measure check-plain "$floor"
measure check-delayed bash -c "sleep 0.3; exec \"\$0\"" "$floor"
plain=$(awk 'NR == 2 { print $1 }' "$work/check-plain.txt")
delayed=$(awk '{ print $1 }' "$work/check-delayed.txt")
echo "${key}_check_delay_ms=$(awk -v a="$plain" -v b="$delayed" 'BEGIN { printf "%.1f", b - a }')"

rm -f "$work"/*.txt
measure program "$zumel"
measure floor "$floor"
rm -f "$work"/*.txt
# Each round swaps which goes first, so that neither gains from always following the other.
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    measure program "$zumel"
    measure floor "$floor"
  else
    measure floor "$floor"
    measure program "$zumel"
  fi
done

echo "${key}_runs=$runs"
for name in program floor; do
  summary "${key}_${name}_first_frame_ms" 1 <"$work/$name.txt"
  summary "${key}_${name}_peak_rss_kb" 2 <"$work/$name.txt"
  summary "${key}_${name}_cpu_ms" 3 <"$work/$name.txt"
done
ratio "${key}_first_frame_ratio" "$(median 1 <"$work/program.txt")" "$(median 1 <"$work/floor.txt")"
ratio "${key}_peak_rss_ratio" "$(median 2 <"$work/program.txt")" "$(median 2 <"$work/floor.txt")"
ratio "${key}_cpu_ratio" "$(median 3 <"$work/program.txt")" "$(median 3 <"$work/floor.txt")"
