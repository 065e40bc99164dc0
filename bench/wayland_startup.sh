#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Start-up figures on Wayland: the program and the floor, each natively and through XWayland, in one
# private headless sway with a desktop session's session bus and accessibility bus: the time from
# exec to the window's first frame (sway maps a window when its first frame arrives, and reports it
# on its event stream) and the peak resident memory by then.
#
#   bench/wayland_startup.sh ZUMEL FLOOR [RUNS]
#
# RUNS (10 unless told) measured runs of each of the four, in turn, after one warm-up each.
# XWayland is started first and kept up by an idle X client, so that the runs through it do
# not count its start. Prints key=value lines: medians, minima and maxima of the first frame, the
# peak memory, and the peak memory less the shared memory of the window's buffers, of
# program_native, floor_native, program_xwayland and floor_xwayland. Natively, Qt keeps two or
# three window-sized buffers by the first frame, by a race with the compositor's release of the
# first: the shared memory is 2 or 3 buffers' worth from run to run, in any Qt program alike, and
# the figure without it compares the rest like with like.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 ZUMEL FLOOR [RUNS]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/private-display.sh
source "$here/../scripts/lib/private-display.sh"
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/private-compositor.sh
source "$here/../scripts/lib/private-compositor.sh"
# shellcheck source-path=SCRIPTDIR source=stats.sh
source "$here/stats.sh"
runs=${3:-10}

work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-bench.XXXXXX")
helpers=()
cleanup() {
  local pid
  for pid in "${helpers[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  stop_private_compositor
  rm -rf "$work"
}
trap cleanup EXIT
clean_session "$work"
chmod 711 "$work"
zumel=$(readable_copy "$1" "$work/bin")
floor=$(readable_copy "$2" "$work/bin")
start_private_compositor "$work"
start_accessibility_bus "$work"

# Every window sway maps, stamped on arrival.
user swaymsg -m -r -t subscribe '["window"]' 2>/dev/null | while IFS= read -r event; do
  [[ $event == *'"change": "new"'* || $event == *'"change":"new"'* ]] && echo "$EPOCHREALTIME"
done >"$work/maps" &
helpers+=($!)
user xprop -root -spy >/dev/null 2>&1 &
helpers+=($!)

# measure NAME PLATFORM PROGRAM: one run; appends "first_frame_ms peak_rss_kb
# peak_rss_less_shared_kb" to NAME.txt.
measure() {
  local name=$1 platform=$2 program=$3 before started pid i
  before=$(wc -l <"$work/maps")
  started=$EPOCHREALTIME
  setpriv "${as_user[@]}" env ${platform:+QT_QPA_PLATFORM=$platform} "$program" \
    >/dev/null 2>>"$work/$name.err" &
  pid=$!
  for ((i = 0; i < 2000; i++)); do
    [ "$(wc -l <"$work/maps")" -gt "$before" ] && break
    sleep 0.005
  done
  if [ "$(wc -l <"$work/maps")" -le "$before" ]; then
    echo "wayland_startup.sh: $name showed no window: $(tail -n 3 "$work/$name.err")" >&2
    exit 1
  fi
  awk -v t0="$started" -v t1="$(tail -n 1 "$work/maps")" '
    /^VmHWM:/ { peak = $2 }
    /^RssShmem:/ { shared = $2 }
    END { printf "%.1f %d %d\n", (t1 - t0) * 1000, peak, peak - shared }' \
    "/proc/$pid/status" >>"$work/$name.txt"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
}

kinds=("program_native||$zumel" "floor_native|wayland|$floor" "program_xwayland|xcb|$zumel"
  "floor_xwayland|xcb|$floor")
for ((round = 0; round <= runs; round++)); do
  for kind in "${kinds[@]}"; do
    IFS='|' read -r name platform program <<<"$kind"
    measure "$name" "$platform" "$program"
  done
  # The first round warms up.
  [ "$round" -gt 0 ] || rm -f "$work"/*.txt
done

echo "wayland_startup_runs=$runs"
for kind in "${kinds[@]}"; do
  name=${kind%%|*}
  summary "wayland_${name}_first_frame_ms" 1 <"$work/$name.txt"
  summary "wayland_${name}_peak_rss_kb" 2 <"$work/$name.txt"
  summary "wayland_${name}_peak_rss_less_shared_kb" 3 <"$work/$name.txt"
done
