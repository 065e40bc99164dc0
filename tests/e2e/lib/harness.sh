# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the end-to-end scripts, with the script's own arguments: bookkeeping of checks, the
# windows' layout (window-layout.sh), a private session of a window system with clean-up, runs of
# the program, its windows, screenshots and pixels. The scenarios are the same on either window
# system: X11 (a private Xvfb, x11_session.sh) or Wayland (a private sway, wayland_session.sh;
# a private mutter, mutter_session.sh; a private KWin, kwin_session.sh).
#
#   source harness.sh PATH/TO/zumel PATH/TO/send_close
#   source harness.sh --wayland PATH/TO/zumel PATH/TO/virtual_pointer
#   source harness.sh --mutter PATH/TO/zumel PATH/TO/mutter_driver.py
#   source harness.sh --kwin PATH/TO/zumel PATH/TO/kwin_input
#
# The sourcing script then calls e2e_begin before anything else. With E2E_ARTIFACTS=DIR the
# screenshots and program logs are copied there before clean-up.

# Each window system's flag names its library, <name>_session.sh.
window_system=x11
case ${1:-} in
  --wayland | --mutter | --kwin)
    window_system=${1#--}
    shift
    ;;
esac
if [ $# -ne 2 ]; then
  echo "usage: $0 [--wayland|--mutter|--kwin] PATH/TO/zumel PATH/TO/HELPER" >&2
  exit 2
fi
# The helper closes windows on X11 and is the pointer (and more) on Wayland.
zumel=$1 helper=$2

# Every wait polls up to this many tenths of a second.
readonly WAIT_TENTHS=100

# Rectangles ("X0,Y0 X1,Y1") that change by themselves in the window under test; left out when
# deciding whether a window has settled. The sourcing script fills it in.
unsteady_rects=()

# ---------------------------------------------------------------------------------------------
# Bookkeeping.

# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/checks.sh"

# ---------------------------------------------------------------------------------------------
# The session: a work folder, clean-up on every way out, a clean environment.

# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/private-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/private-display.sh"
# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/scroll-bar-reading.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/scroll-bar-reading.sh"
# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/window-layout.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/window-layout.sh"
# shellcheck source-path=SCRIPTDIR source-path=SCRIPTDIR/lib source=x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/${window_system}_session.sh"

work=""
runners=()

cleanup() {
  local f pid i alive
  # Only runs whose status is not in yet are still ours; an ended one's id may be reused.
  running() {
    for f in "$work"/*.pid; do
      [ -f "$f" ] && [ ! -f "${f%.pid}.status" ] && cat "$f"
    done
  }
  for pid in $(running); do kill -TERM "$pid" 2>/dev/null; done
  for ((i = 0; i < 30; i++)); do
    alive=$(running)
    [ -z "$alive" ] && break
    sleep 0.1
  done
  for pid in $(running); do kill -KILL "$pid" 2>/dev/null; done
  for pid in "${runners[@]}"; do wait "$pid" 2>/dev/null; done
  window_system_stop
  if [ -n "${E2E_ARTIFACTS:-}" ]; then
    mkdir -p "$E2E_ARTIFACTS" && cp "$work"/*.png "$work"/*.out "$work"/*.err "$work"/*.log "$E2E_ARTIFACTS"/ 2>/dev/null
  fi
  rm -rf "$work"
}

# e2e_begin TOOL...: fails at once unless every tool, and every tool of the window system, is
# installed; then makes the work folder and a clean session with clean-up on exit.
e2e_begin() {
  require_tools "$@" "${window_system_tools[@]}"
  work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-e2e.XXXXXX") || exit 1
  trap cleanup EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  clean_session "$work"
  # A crash is seen in the exit status; no core file should land in the build tree.
  ulimit -c 0
}

# ---------------------------------------------------------------------------------------------
# Running the program.

# Changes to the environment of the next runs, as env takes them ("-u NAME", "NAME=VALUE").
program_env=()

# start NAME [ARG...]: starts zumel in the background; NAME.pid holds its process id and, once it
# has ended, NAME.status its exit status (128 + N after signal N).
start() {
  local name=$1
  shift
  local -a command=("$zumel" "$@")
  [ ${#program_env[@]} -eq 0 ] || command=(env "${program_env[@]}" "${command[@]}")
  (
    "${program_runner[@]}" "${command[@]}" >"$work/$name.out" 2>"$work/$name.err" &
    echo $! >"$work/$name.pid.tmp"
    mv "$work/$name.pid.tmp" "$work/$name.pid"
    wait $!
    echo $? >"$work/$name.status.tmp"
    mv "$work/$name.status.tmp" "$work/$name.status"
  ) &
  runners+=($!)
  local i
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    [ -f "$work/$name.pid" ] && return 0
    sleep 0.1
  done
  return 1
}

# start_helper NAME COMMAND...: runs a helper of the session in the background (a listener, a
# screen reader); NAME.pid holds its process id, so that the clean-up ends it with the program's
# runs, and NAME.out and NAME.err what it writes.
start_helper() {
  local name=$1
  shift
  setpriv --pdeathsig TERM "$@" >"$work/$name.out" 2>"$work/$name.err" &
  echo $! >"$work/$name.pid"
}

# wait_for TEST...: polls until the command succeeds; returns 1 when it never does.
wait_for() {
  local i
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# wait_exit NAME: waits for the program to end by itself; prints its exit status, or "running".
wait_exit() {
  local i
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    if [ -f "$work/$1.status" ]; then
      cat "$work/$1.status"
      return 0
    fi
    sleep 0.1
  done
  echo running
}

# print_stacks NAME: the threads' stacks of a run that has not ended, where gdb is installed, so
# that what holds it can be read in the test's log.
print_stacks() {
  local pid
  pid=$(cat "$work/$1.pid" 2>/dev/null) || return 0
  command -v gdb >/dev/null || return 0
  echo "The stacks of $1 (process $pid), which has not ended:"
  timeout 60 gdb -p "$pid" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)'
}

# expect_exit WHAT NAME: the program ends by itself with status 0.
expect_exit() {
  local status
  status=$(wait_exit "$2")
  if [ "$status" = 0 ]; then
    pass "$1"
  else
    fail "$1" "status $status; stderr: $(head -c 300 "$work/$2.err")"
    [ "$status" != running ] || print_stacks "$2"
  fi
}

# expect_quiet WHAT NAME [LEFT_OUT]: the run wrote nothing on stderr, but for lines that match the
# extended regular expression LEFT_OUT when one is given.
expect_quiet() {
  local err="$work/$2.err" kept="$work/$2.kept"
  : >"$kept"
  if [ -n "${3:-}" ]; then
    grep -Ev -- "$3" "$err" >"$kept" 2>/dev/null
  elif [ -f "$err" ]; then
    cp "$err" "$kept"
  fi
  if [ -s "$kept" ]; then
    fail "$1" "stderr: $(head -c 300 "$kept")"
  else
    pass "$1"
  fi
}

# find_windows NAME COUNT: prints the ids of NAME's visible top-level windows, one a line, once
# there are COUNT of them, or what went wrong. Windows are told apart by their owner's process id
# rather than by title (xdotool matches titles without regard to case); titles are checked
# exactly by the caller.
find_windows() {
  local pid ids="" count=0 i
  pid=$(<"$work/$1.pid")
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    if [ -f "$work/$1.status" ]; then
      echo "the program ended with status $(<"$work/$1.status"): $(head -c 300 "$work/$1.err")"
      return 1
    fi
    ids=$(program_windows "$pid")
    count=$(wc -w <<<"$ids")
    if [ "$count" -eq "$2" ]; then
      [ -n "$ids" ] && echo "$ids"
      return 0
    fi
    sleep 0.2
  done
  echo "$count visible windows after $((WAIT_TENTHS / 10)) s, not $2; stderr: $(head -c 300 "$work/$1.err")"
  return 1
}

# open_window PREFIX NAME [ARGUMENT...]: starts a run and reports whether one visible window
# opens; sets opened to its id, or to nothing when none did.
open_window() {
  local prefix=$1 name=$2 found="the program did not start"
  shift 2
  opened=""
  if start "$name" "$@" && found=$(find_windows "$name" 1); then
    # shellcheck disable=SC2034 # read by the sourcing script
    opened=$found
    pass "${prefix}one visible window opens"
  else
    fail "${prefix}one visible window opens" "$found"
  fi
}

# expect_title_and_size PREFIX WINDOW TITLE WIDTH HEIGHT: the exact title and inner size.
expect_title_and_size() {
  local prefix=$1 title w h
  read -r _ _ w h title < <(window_facts "$2")
  if [ "$title" = "$3" ]; then
    pass "${prefix}title is exactly \"$3\""
  else
    fail "${prefix}title is exactly \"$3\"" "got \"$title\""
  fi
  if [ "$w" = "$4" ] && [ "$h" = "$5" ]; then
    pass "${prefix}inner area is ${4}x${5}"
  else
    fail "${prefix}inner area is ${4}x${5}" "got ${w}x${h}"
  fi
}

# ---------------------------------------------------------------------------------------------
# Screenshots and pixels.

# masked IN OUT: the screenshot with the unsteady rectangles blacked out.
masked() {
  local -a draw=()
  local rect
  for rect in "${unsteady_rects[@]}"; do draw+=(-draw "rectangle $rect"); done
  convert "$1" -fill black "${draw[@]}" "$2"
}

# same IMAGE IMAGE: whether two images are identical.
same() { compare -metric AE "$1" "$2" null: >/dev/null 2>&1; }

# shoot WINDOW FILE: a screenshot once the window has settled: two captures in a row equal
# outside the unsteady rectangles, and more than a blank fill.
shoot() {
  local win=$1 out=$2 i
  local previous="$work/settle-previous.png" current="$work/settle-current.png"
  rm -f "$previous"
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    if capture "$win" "$out" && masked "$out" "$current"; then
      if [ -f "$previous" ] && same "$previous" "$current" &&
        [ "$(convert "$out" -format %k info:)" -gt 2 ]; then
        return 0
      fi
      mv "$current" "$previous"
    fi
    sleep 0.2
  done
  return 1
}

# wait_change WINDOW FILE REFERENCE GEOMETRY: takes screenshots into FILE until the region
# (WxH+X+Y) differs from the one in REFERENCE, then until the window settles.
wait_change() {
  local i
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    capture "$1" "$2" && ! crops_equal "$2" "$3" "$4" && break
    sleep 0.2
  done
  shoot "$1" "$2"
}

# rgb FILE X Y: the pixel's colour as "R G B".
rgb() {
  local hex
  hex=$(convert "$1" -format "%[hex:p{$2,$3}]" info:) || return 1
  echo "$((16#${hex:0:2})) $((16#${hex:2:2})) $((16#${hex:4:2}))"
}

# colours FILE GEOMETRY: the distinct colours of a region (WxH+X+Y) as "#RRGGBB ...".
colours() {
  convert "$1" -crop "$2" +repage -unique-colors -depth 8 txt:- | awk 'NR > 1 { printf "%s ", $3 }'
}

# crops_equal FILE FILE GEOMETRY: whether a region is the same in two screenshots.
crops_equal() {
  convert "$1" -crop "$3" +repage "$work/crop-a.png" &&
    convert "$2" -crop "$3" +repage "$work/crop-b.png" &&
    same "$work/crop-a.png" "$work/crop-b.png"
}

# expect_colour WHAT FILE X Y "R G B"
expect_colour() {
  local got
  got=$(rgb "$2" "$3" "$4")
  if [ "$got" = "$5" ]; then pass "$1"; else fail "$1" "at $3,$4: got RGB($got), expected RGB($5)"; fi
}

