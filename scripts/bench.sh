#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, runs every benchmark and prints markdown tables of the
# program's figures against the floor (a plain Qt program of the same shape) and the targets,
# measured in a desktop session's environment on X11 and on Wayland, and against the floor doing
# the colour window's visible work too. Takes a few minutes; the machine should be otherwise
# quiet for figures worth comparing.
#
#   scripts/bench.sh
#
# BENCH_BUILD_DIR=DIR builds into DIR (RelWithDebInfo) instead of build/. BENCH_RUNS (15) sets
# the start-up runs of each program, BENCH_SECONDS (10) and BENCH_REPEATS (3) the length and the
# number of the steady-state measurements of each state.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-15}
seconds=${BENCH_SECONDS:-10}
repeats=${BENCH_REPEATS:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

build=${BENCH_BUILD_DIR:-build}
scripts/build.sh --dir "$build"
build=$(cd "$build" && pwd)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
caveat=""
case $build_type in
  Release | RelWithDebInfo) ;;
  *) caveat="**A $build_type build: the figures are not those of the program as shipped.** " ;;
esac
if grep -q '^ZUMEL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  caveat+="**Built with sanitizers: the figures are not those of the program as shipped.** "
fi
zumel=$build/app/zumel
floor=$build/bench/bench_floor
helper=$build/bench/bench_first_frame
actions=$build/bench/bench_actions

started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)

# --- Actions, offscreen. The processor time of each action (the perf task clock) is the figure
# judged: unlike the wall time it does not grow while other processes hold the cores.
echo "bench.sh: actions..." >&2
mkdir -m 700 "$work/runtime"
run_actions() {
  env -u DISPLAY -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR \
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    "$actions" -median 9 -o "$1,csv" "${@:2}" >"$work/actions.log" 2>&1
}
# Whether this kernel lets the benchmark read its own task clock (perf_event_paranoid).
cpu_metric=task-clock
if ! run_actions "$work/probe.csv" -iterations 1 -perf -perfcounter task-clock clockTick; then
  echo "bench.sh: no perf task clock here; the actions are judged on wall time" >&2
  cpu_metric=""
fi
for metric in ${cpu_metric:+cpu} wall; do
  options=()
  [ "$metric" = cpu ] && options=(-iterations 200 -perf -perfcounter task-clock)
  if ! run_actions "$work/actions-$metric.csv" "${options[@]}"; then
    cat "$work/actions.log" >&2
    exit 1
  fi
done
[ -f "$work/actions-cpu.csv" ] || : >"$work/actions-cpu.csv"

# --- Start-up and steady state, each on its own private X server.
echo "bench.sh: start-up in a desktop session, $runs runs each..." >&2
bench/startup.sh "$zumel" "$floor" "$helper" "$runs" desktop >"$work/results"
echo "bench.sh: start-up with no session bus, $runs runs each..." >&2
bench/startup.sh "$zumel" "$floor" "$helper" "$runs" none >>"$work/results"
echo "bench.sh: steady state, 2 x $repeats x $seconds s..." >&2
bench/steady.sh "$zumel" "$floor" "$helper" "$seconds" "$repeats" >>"$work/results"
echo "bench.sh: start-up and steady state against a floor doing the same work..." >&2
{
  FLOOR_WORK=same bench/startup.sh "$zumel" "$floor" "$helper" "$runs" desktop
  FLOOR_WORK=same bench/steady.sh "$zumel" "$floor" "$helper" "$seconds" "$repeats"
} | sed 's/^/same_/' >>"$work/results"
echo "bench.sh: steady state with a screen reader's listener, against both floors..." >&2
listener=$build/tests/e2e/atspi_listen
{
  STEADY_LISTENER=$listener bench/steady.sh "$zumel" "$floor" "$helper" "$seconds" "$repeats" |
    sed 's/^/listener_/'
  FLOOR_WORK=same STEADY_LISTENER=$listener \
    bench/steady.sh "$zumel" "$floor" "$helper" "$seconds" "$repeats" | sed 's/^/listener_same_/'
} >>"$work/results"
echo "bench.sh: start-up on Wayland, 4 x $runs runs..." >&2
bench/wayland_startup.sh "$zumel" "$floor" "$runs" >>"$work/results"

declare -A r
while IFS='=' read -r key value; do r[$key]=$value; done <"$work/results"

# micros FILE NAME TAG: the median of an action in microseconds, or nothing.
micros() {
  awk -F, -v name="\"$2\"" -v tag="\"$3\"" '
    $1 == name && $2 == tag {
      v = $4
      if ($3 ~ /Milliseconds/) v *= 1000; else if ($3 ~ /Nanoseconds/) v /= 1000
      printf "%.0f", v
    }' "$1"
}
# yes_no CONDITION...: "yes" when awk finds the condition true.
yes_no() { awk "BEGIN { print ($*) ? \"yes\" : \"**no**\" }"; }
# ratio A B
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "n/a" }'; }
spread() { echo "${r[$1_median]} (${r[$1_min]}–${r[$1_max]})"; }
# ratio_spread PREFIX A B: A/B, with the range of the ratios taken within single repeats.
ratio_spread() {
  echo "$(ratio "$2" "$3") (${r[$1_round_ratio_min]}–${r[$1_round_ratio_max]})"
}

echo
echo "## zumel against the floor"
echo
echo "| Figure | Program | Floor | Program / floor | Target | Met |"
echo "|---|---|---|---|---|---|"
echo "| Date | $started | | | | |"
echo "| Cores | $(nproc) ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')); load $load_before at the start, $(cut -d ' ' -f 1-3 /proc/loadavg) at the end | | | | |"
ff_ratio=${r[startup_first_frame_ratio]}
rss_ratio=${r[startup_peak_rss_ratio]}
echo "| Start-up: first frame, ms from exec, median (min–max) | $(spread startup_program_first_frame_ms) |" \
  "$(spread startup_floor_first_frame_ms) | $ff_ratio | ≤ 1.00 | $(yes_no "$ff_ratio <= 1.00") |"
echo "| Start-up: CPU time to the first frame, ms, median (min–max) | $(spread startup_program_cpu_ms) |" \
  "$(spread startup_floor_cpu_ms) | ${r[startup_cpu_ratio]} | – | – |"
echo "| Start-up: peak RSS (VmHWM), kB, median (min–max) | $(spread startup_program_peak_rss_kb) |" \
  "$(spread startup_floor_peak_rss_kb) | $rss_ratio | ≤ 1.03 | $(yes_no "$rss_ratio <= 1.03") |"
echo "| With no session bus (a bare X server, no desktop): first frame, ms, median (min–max) |" \
  "$(spread startup_none_program_first_frame_ms) | $(spread startup_none_floor_first_frame_ms) |" \
  "${r[startup_none_first_frame_ratio]} | – | – |"
echo "| With no session bus: peak RSS (VmHWM), kB, median (min–max) |" \
  "$(spread startup_none_program_peak_rss_kb) | $(spread startup_none_floor_peak_rss_kb) |" \
  "${r[startup_none_peak_rss_ratio]} | – | – |"
for row in "red drag step:redDragStep:" "size drag to 1:sizeDragStep:to 1" \
  "size drag to 50:sizeDragStep:to 50" "size drag to 100:sizeDragStep:to 100" \
  "clock tick:clockTick:" "Plot click:plotClick:" "left click on the surface:surfaceClick:" \
  "animation step:animationStep:"; do
  IFS=: read -r label name tag <<<"$row"
  wall=$(micros "$work/actions-wall.csv" "$name" "$tag")
  cpu=$(micros "$work/actions-cpu.csv" "$name" "$tag")
  judged=${cpu:-$wall}
  echo "| Action with its repaint: $label, µs, median${cpu:+ CPU} (wall) | ${cpu:+$cpu }($wall) |" \
    "– | – | ≤ 500 | $(yes_no "${judged:-1e9} <= 500") |"
done
idle_p=${r[idle_program_sched_cpu_pct]} idle_f=${r[idle_floor_sched_cpu_pct]}
echo "| Idle: CPU % of one core, scheduler (utime+stime) | $idle_p (${r[idle_program_cpu_pct]}) |" \
  "$idle_f (${r[idle_floor_cpu_pct]}) | $(ratio_spread idle_program "$idle_p" "$idle_f") | ≤ floor | $(yes_no "$idle_p <= $idle_f") |"
echo "| Idle: frames drawn on screen per second | ${r[idle_program_frames_per_s]} |" \
  "${r[idle_floor_frames_per_s]} | – | – | – |"
anim_p=${r[animating_program_sched_cpu_pct]} anim_f=${r[animating_floor_sched_cpu_pct]}
rate_p=${r[animating_program_frames_per_s]} rate_f=${r[animating_floor_frames_per_s]}
echo "| Animating at 10 ms: frames per second on the surface | $rate_p | $rate_f |" \
  "$(ratio "$rate_p" "$rate_f") | 100 ± 2 | $(yes_no "$rate_p >= 98 && $rate_p <= 102") |"
echo "| Animating at 10 ms: CPU % of one core, scheduler (utime+stime) |" \
  "$anim_p (${r[animating_program_cpu_pct]}) | $anim_f (${r[animating_floor_cpu_pct]}) |" \
  "$(ratio_spread animating_program "$anim_p" "$anim_f") | ≤ floor |" \
  "$(yes_no "$anim_p <= $anim_f") |"
drag_p=${r[dragging_program_sched_cpu_pct]} drag_f=${r[dragging_floor_sched_cpu_pct]}
echo "| Dragging the red bar's thumb, a pixel every 10 ms: CPU % of one core, scheduler |" \
  "$drag_p | $drag_f | $(ratio "$drag_p" "$drag_f") | – | – |"
echo "| X server CPU %, idle / animating, scheduler (one server draws for both) |" \
  "${r[idle_program_xvfb_sched_cpu_pct]} / ${r[animating_program_xvfb_sched_cpu_pct]} | (the same) |" \
  "– | – | – |"
echo
echo "${caveat}Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6), $build_type build." \
  "Start-up and steady state in a desktop session's environment: a private Xvfb, a runtime" \
  "folder, a session bus and the accessibility bus, started as a desktop's login starts them" \
  "(the rows marked \"no session bus\" leave out both buses, where the floor's D-Bus library" \
  "launches a bus of its own). Start-up: $runs runs of each, alternately, after a warm-up; the" \
  "first frame is the last drawing before 100 ms without any. Steady state: program and floor" \
  "side by side, measured over the same $seconds s, median of $repeats; in brackets after a" \
  "processor-time ratio, the lowest and highest ratio within one of those $repeats. Actions:" \
  "median of 9 runs on the offscreen platform${cpu_metric:+, judged on processor time (perf task clock)}." \
  "The period bar reached 10 ms: $(yes_no "$rate_p > 67") (above 67 frames/s; 20 ms would give 50)." \
  "Check of the first-frame timing: a 300 ms sleep before exec measured" \
  "${r[startup_check_delay_ms]} ms later."

echo
echo "## zumel against a floor doing the same work"
echo
echo "| Figure | Program | Floor doing the same work | Program / floor |"
echo "|---|---|---|---|"
echo "| Start-up: first frame, ms from exec, median (min–max) |" \
  "$(spread same_startup_program_first_frame_ms) | $(spread same_startup_floor_first_frame_ms) |" \
  "${r[same_startup_first_frame_ratio]} |"
echo "| Start-up: CPU time to the first frame, ms, median (min–max) |" \
  "$(spread same_startup_program_cpu_ms) | $(spread same_startup_floor_cpu_ms) |" \
  "${r[same_startup_cpu_ratio]} |"
echo "| Start-up: peak RSS (VmHWM), kB, median (min–max) |" \
  "$(spread same_startup_program_peak_rss_kb) | $(spread same_startup_floor_peak_rss_kb) |" \
  "${r[same_startup_peak_rss_ratio]} |"
for state in idle animating; do
  mine=${r[same_${state}_program_sched_cpu_pct]} other=${r[same_${state}_floor_sched_cpu_pct]}
  [ "$state" = idle ] && label="Idle" || label="Animating at 10 ms"
  echo "| $label: CPU % of one core, scheduler (utime+stime) |" \
    "$mine (${r[same_${state}_program_cpu_pct]}) | $other (${r[same_${state}_floor_cpu_pct]}) |" \
    "$(ratio_spread "same_${state}_program" "$mine" "$other") |"
done
mine=${r[same_dragging_program_sched_cpu_pct]} other=${r[same_dragging_floor_sched_cpu_pct]}
echo "| Dragging the red bar's thumb: CPU % of one core, scheduler | $mine | $other |" \
  "$(ratio "$mine" "$other") |"
echo
echo "The floor as above, started with FLOOR_WORK=same (\`bench_floor samework\`): it also draws" \
  "its texts in the colour window's Gothic face and colours, the date and the time on two lines" \
  "of its clock, recolours \"End\" every second, and shows a drag's level in its label and" \
  "mixes both swatches, the plain Qt way. Measured as the table" \
  "above; the targets are judged there, against the plain floor."

echo
echo "## With a screen reader's listener"
echo
echo "| Figure, CPU % of one core, scheduler (utime+stime) | Program | Floor | Program / floor | Target | Met |"
echo "|---|---|---|---|---|---|"
for floor_kind in "listener:the plain floor" "listener_same:the floor doing the same work"; do
  IFS=: read -r key label <<<"$floor_kind"
  for state in "dragging:Dragging the red bar's thumb" "animating:Animating at 10 ms"; do
    IFS=: read -r name what <<<"$state"
    mine=${r[${key}_${name}_program_sched_cpu_pct]} other=${r[${key}_${name}_floor_sched_cpu_pct]}
    echo "| $what, against $label | $mine | $other | $(ratio "$mine" "$other") | ≤ floor |" \
      "$(yes_no "$mine <= $other") |"
  done
done
echo
echo "As the steady state above, with \`tests/e2e/atspi_listen\` on the accessibility bus: a" \
  "screen reader's listener, which tells the session that a screen reader runs, so that both" \
  "programs turn their accessibility on, and asks each program back about every change it" \
  "hears. A drag is the red bar's thumb held and swept to and fro, a pixel every 10 ms, in the" \
  "program and the floor by turns (there is one pointer); the floor doing the same work shows" \
  "each level in its label and mixes both swatches on a drag, the plain Qt way."

# wayland KIND FIGURE: the median (min–max) of a Wayland start-up figure.
wayland() {
  local key=wayland_$1_$2
  echo "${r[${key}_median]} (${r[${key}_min]}–${r[${key}_max]})"
}
# wayland_row LABEL FIGURE PROGRAM_KIND OTHER_KIND: the target is the X11 table's for the figure.
wayland_row() {
  local mine=${r[wayland_$3_$2_median]} other=${r[wayland_$4_$2_median]} q limit=1.00
  [[ $2 == peak_rss_* ]] && limit=1.03
  q=$(ratio "$mine" "$other")
  echo "| $1 | $(wayland "$3" "$2") | $(wayland "$4" "$2") | $q | ≤ $limit | $(yes_no "$q <= $limit") |"
}
echo
echo "## Start-up on Wayland"
echo
echo "| Figure, median (min–max) | Program | Compared with | Ratio | Target | Met |"
echo "|---|---|---|---|---|---|"
wayland_row "First frame, ms from exec: native, against the floor native" first_frame_ms \
  program_native floor_native
wayland_row "Peak RSS (VmHWM), kB: native, against the floor native" peak_rss_kb \
  program_native floor_native
less_shared="Peak RSS less the window's shared buffers (VmHWM − RssShmem), kB"
wayland_row "$less_shared: native, against the floor native" peak_rss_less_shared_kb \
  program_native floor_native
wayland_row "First frame, ms from exec: native, against itself through XWayland" first_frame_ms \
  program_native program_xwayland
wayland_row "Peak RSS (VmHWM), kB: native, against itself through XWayland" peak_rss_kb \
  program_native program_xwayland
wayland_row "$less_shared: native, against itself through XWayland" peak_rss_less_shared_kb \
  program_native program_xwayland
wayland_row "First frame, ms from exec: native, against the floor through XWayland" first_frame_ms \
  program_native floor_xwayland
wayland_row "Peak RSS (VmHWM), kB: native, against the floor through XWayland" peak_rss_kb \
  program_native floor_xwayland
wayland_row "$less_shared: native, against the floor through XWayland" peak_rss_less_shared_kb \
  program_native floor_xwayland
echo
echo "${r[wayland_startup_runs]} runs of each, in turn, after a warm-up, in one private headless" \
  "sway (pixman renderer, no GPU) with a session bus and the accessibility bus; the first" \
  "frame is when sway maps the window. The floor natively is QT_QPA_PLATFORM=wayland; through" \
  "XWayland, both are QT_QPA_PLATFORM=xcb. Natively Qt has two or three window-sized buffers" \
  "by the first frame, as the compositor happens to release the first before Qt paints again" \
  "or not, in the program and the floor alike, where through XWayland it has one; the rows" \
  "without that shared memory compare the rest like with like."
