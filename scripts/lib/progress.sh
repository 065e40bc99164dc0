# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the set-up scripts. Reads "DONE TOTAL" lines and reports the share done on stderr
# under a title: on a terminal as one line rewritten in place, elsewhere (a log, CI) as a line at
# every tenth, so that a long first run is never silent and never floods the screen. Lines are
# read as they come (bash reads a pipe unbuffered, unlike mawk).
report_progress() {
  local title=$1 finished total percent shown=-1
  while read -r finished total; do
    if [ "$finished" -le 0 ] || [ "$total" -lt "$finished" ]; then continue; fi
    percent=$((100 * finished / total))
    if [ -t 2 ]; then
      [ "$percent" -ne "$shown" ] && printf '\r%s: %3d%%' "$title" "$percent" >&2
      shown=$percent
    elif [ $((percent / 10)) -gt $((shown / 10)) ] || [ "$shown" -lt 0 ]; then
      printf '%s: %d%%\n' "$title" "$percent" >&2
      shown=$percent
    fi
  done
  if [ -t 2 ] && [ "$shown" -ge 0 ]; then printf '\n' >&2; fi
  return 0
}

# Prints what matters in a failed step's LOG (its error lines, else its end) and where the whole
# log is, on stderr.
report_failure() {
  local what=$1 log=$2
  echo "$what failed. What went wrong:" >&2
  if ! grep -E -m 25 -A 3 '(error|Error|ERROR|FAILED|E:|ninja: )' "$log" >&2; then
    tail -n 25 "$log" >&2
  fi
  echo "The whole log is in $log" >&2
}
