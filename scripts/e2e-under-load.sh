#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Runs every end-to-end suite several times in a row with busy loops on the processors beside
# them, as on a loaded machine, and prints what failed in each run. A check that fails only here
# waits for time to pass where it should wait for the thing it means (a window mapped, a frame
# drawn, a process ended), or the program handles an event late under load.
#
#   scripts/e2e-under-load.sh [RUNS]
#
# RUNS (5 unless told) runs of every suite, each run as the test command runs them. LOAD_WORKERS
# (2) sets the busy loops (stress-ng --cpu). Builds first (scripts/build.sh, into build/); each
# run's whole output is kept in build/e2e-under-load/run-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
workers=${LOAD_WORKERS:-2}
scripts/build.sh
out=build/e2e-under-load
rm -rf "$out"
mkdir -p "$out"

setpriv --pdeathsig TERM stress-ng --cpu "$workers" --timeout 0 --quiet &
load=$!
trap 'kill -TERM "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT

failed_runs=0
for ((run = 1; run <= runs; run++)); do
  log=$out/run-$run.log
  started=$SECONDS
  if ctest --test-dir build -R '^e2e_' --output-on-failure -j "$(nproc)" >"$log" 2>&1; then
    echo "run $run: every suite passed ($((SECONDS - started)) s)"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run: failures ($((SECONDS - started)) s, $log):"
    grep -E '^FAIL: |\*\*\*(Failed|Timeout)' "$log" | sed 's/^/  /' || true
  fi
done
echo "$((runs - failed_runs)) of $runs runs passed with $workers busy loops beside them"
[ "$failed_runs" -eq 0 ]
