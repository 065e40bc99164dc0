# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the shell test suites: the bookkeeping of their checks.

passed=0
failed=0
pass() {
  echo "PASS: $1"
  passed=$((passed + 1))
}
fail() {
  echo "FAIL: $1${2:+ ($2)}"
  failed=$((failed + 1))
}
# judge WHAT FAULTS: passes when the list of faults found is empty, fails with it otherwise.
judge() {
  if [ -z "$2" ]; then pass "$1"; else fail "$1" "$2"; fi
}
# finish: the summary line, and the script's exit status.
finish() {
  echo "$passed passed, $failed failed"
  [ $failed -eq 0 ]
  exit
}
# skip WHY: the suite has nothing to check here: says why on a SKIP line and ends the script with
# status 77, which ctest reads as skipped. Any failure before it still fails the script.
skip() {
  [ $failed -eq 0 ] || finish
  echo "SKIP: $1"
  echo "$passed passed, $failed failed, skipped"
  exit 77
}
# require_tools TOOL...: fails and ends the script unless every tool is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      fail "$tool is not installed (scripts/install-deps.sh installs it)"
      finish
    fi
  done
}
