#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end check of what a blind user hears: the built program runs in a private X server in
# a private desktop session (session bus, accessibility bus), with the desktop's screen reader,
# Orca, speaking through speech-dispatcher into a silent sound device, and is driven with real
# pointer and key input. What Orca says is read from its debug log, one line per utterance.
#
#   orca_e2e.sh PATH/TO/zumel PATH/TO/send_close
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# With E2E_ARTIFACTS=DIR Orca's log and the program's are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$@"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/session-bus.sh
source "$(dirname "$0")/../../scripts/lib/session-bus.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/screen-reader.sh
source "$(dirname "$0")/../../scripts/lib/screen-reader.sh"
e2e_begin Xvfb xauth xdotool setpriv dbus-daemon orca speech-dispatcher script awk

# ---------------------------------------------------------------------------------------------
# The session: a private home for Orca's and speech-dispatcher's settings, the display, then the
# buses as a desktop's login starts them, then Orca.

if other_screen_reader; then
  skip "an Orca of this user runs already; a second will not start beside it"
fi
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
screen_reader_home "$work"
e2e_display
start_session_bus "$work"
started=$?
echo "$bus_pid" >"$work/bus.pid"  # ended with the program's runs
if [ "$started" -ne 0 ] || ! start_accessibility_bus "$work" 2>"$work/a11y.err"; then
  fail "the session's buses start" "$(head -c 300 "$work/bus.log" "$work/a11y.err")"
  finish
fi
echo "$accessibility_bus_pid" >"$work/accessibility-bus.pid"
log=$work/orca.log
started=0
start_screen_reader "$log" || started=$?
echo "$screen_reader_pid" >"$work/orca.pid"
if [ "$started" -eq 0 ]; then
  pass "Orca starts and speaks"
else
  fail "Orca starts and speaks" "$(tail -c 300 "$log")"
  finish
fi

# Marks where the next action's speech starts; since_mark prints what was said after it, but for
# Orca's echo of the keys pressed ("tab", "space").
heard=0
mark() { heard=$(spoken "$log" | wc -l); }
since_mark() { spoken "$log" | tail -n "+$((heard + 1))" | grep -Ev '^(tab|return|space|insert|KP_Enter) ?$'; }

# hears REGEX: whether something said since the mark matches.
hears() { since_mark | grep -Eq -- "$1"; }

# quiet_for TENTHS: waits until nothing new has been said for that long (ten seconds at the most
# past it), so that everything an action led to has been said.
quiet_for() {
  local last i still=0
  last=$(spoken "$log" | wc -l)
  for ((i = 0; i < $1 + WAIT_TENTHS; i++)); do
    sleep 0.1
    if [ "$(spoken "$log" | wc -l)" -eq "$last" ]; then
      ((++still >= $1)) && return 0
    else
      last=$(spoken "$log" | wc -l) still=0
    fi
  done
  return 1
}

# expect_said WHAT REGEX: something said since the mark matches, within the usual wait.
expect_said() {
  if wait_for hears "$2"; then
    pass "$1"
  else
    fail "$1" "heard: [$(since_mark | tail -n 8 | paste -sd '|')]"
  fi
}

# count_said REGEX: how many utterances since the mark match.
count_said() { since_mark | grep -Ec -- "$1"; }

# expect_said_once WHAT REGEX: exactly one utterance since the mark matches.
expect_said_once() {
  local n
  n=$(count_said "$2")
  judge "$1" "$( ((n == 1)) || echo "$n times; heard: [$(since_mark | paste -sd '|')]")"
}

# literally TEXT: an extended regular expression that matches TEXT as it stands.
# shellcheck disable=SC2001 # a set of characters, each to be escaped
literally() { sed 's/[][().*^$\\+?{}|]/\\&/g' <<<"$1"; }

# ---------------------------------------------------------------------------------------------
# The colour window.

mark
open_window "" plain
colour=$opened
[ -n "$colour" ] || finish
expect_said "start-up: the window is named as a frame" "^Zumel frame"
expect_said "start-up: the red bar takes the focus, with its value" "^Red level scroll bar 0"
quiet_for 10

# --- Tab once round the window: each control by name, role and value, briefly. The Shift tip
# is the bars' help, which Orca 48 reads as a tutorial message; it is never their description.
focus_stops=("Green level scroll bar 0" "Blue level scroll bar 0" "End (push )?button"
  "Size scroll bar 50" "Disc preview canvas" "Form2 (push )?button")
for stop in "${focus_stops[@]}"; do
  mark
  xdotool key Tab
  expect_said "Tab: \"$stop\"" "^$stop"
  quiet_for 5
  words=$(since_mark | grep -v '^Drag the thumb with Shift' | wc -w)
  judge "Tab: \"$stop\" in a dozen words at most" "$( ((words <= 12)) || echo "$words words: [$(since_mark | paste -sd '|')]")"
done
judge "Tab: Form2 says it opens the scaling window" \
  "$(hears '^Opens the scaling window' || echo "heard: [$(since_mark | paste -sd '|')]")"

# --- Speak the title bar.
mark
xdotool key Insert+KP_Enter
expect_said "speak the title: \"Zumel\"" "^Zumel$"
quiet_for 5

# --- A drag of the red bar's thumb in many small steps, held still at the end: Orca reads the
# bar's value as it moves, then the mixed colour and its complement once, the level the bar
# stopped at.
# drag_slowly WINDOW X Y DX DY STEPS: a drag of STEPS moves a twentieth of a second apart, held
# still for a second before the release.
drag_slowly() {
  local i
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1
  for ((i = 1; i <= $6; i++)); do
    xdotool mousemove --window "$1" $(($2 + i * $4 / $6)) $(($3 + i * $5 / $6))
    sleep 0.05
  done
  sleep 1
  xdotool mouseup 1
  park
}
mark
drag_slowly "$colour" "${RED_THUMB[@]}" 40 0 20
quiet_for 15
level=$(since_mark | grep -E '^[0-9]+$' | tail -n 1)
colour_said='^(notification )?Mixed colour: red ([0-9]+), green 0, blue 0\. Complementary colour: red ([0-9]+), green 255, blue 255\.$'
judge "red drag: the bar's value is read as it moves" \
  "$( (($(since_mark | grep -Ec '^[0-9]+$') >= 5)) || echo "heard: [$(since_mark | paste -sd '|')]")"
sentence=$(since_mark | grep -E -- "$colour_said")
judge "red drag: the mixed colour and its complement said once, at the level reached ($level)" \
  "$(awk -v level="$level" -v n="$(count_said "$colour_said")" '
    { match($0, /red [0-9]+, green 0/); mixed = substr($0, RSTART + 4, RLENGTH - 13)
      match($0, /Complementary colour: red [0-9]+/); complement = substr($0, RSTART + 26, RLENGTH - 26) }
    END {
      if (n != 1) print n " sentences"
      else if (mixed != level || complement != 255 - level) print "said: " $0
    }' <<<"$sentence")"
judge "red drag: the colour is said after the last value" \
  "$(since_mark | tail -n 1 | grep -Eq -- "$colour_said" || echo "last: $(since_mark | tail -n 1)")"

# --- A drag of the size bar: the disc, once.
mark
drag_slowly "$colour" "${SIZE_THUMB[@]}" 0 30 10
quiet_for 15
size=$(since_mark | grep -E '^[0-9]+$' | tail -n 1)
disc="^(notification )?Disc preview: Background red $((255 - level)), green 255, blue 255\. Circle at \(0, 0\), radius $size, filled with red $level, green 0, blue 0\.$"
expect_said_once "size drag: the disc said once, of the size reached ($size)" "$disc"

# --- Idle: the clock ticks every second and says nothing.
mark
sleep 8
judge "idle: nothing is said while the clock ticks" "$(since_mark | paste -sd '|')"

# ---------------------------------------------------------------------------------------------
# The scaling window.

mark
click "$colour" "${FORM2_BUTTON[@]}"
expect_said "Form2: the scaling window is named as a frame" "^Zedizer frame"
expect_said "Form2: its surface takes the focus" "^Figure canvas"
quiet_for 10
scaling=""
for win in $(find_windows plain 2); do
  [ "$(xdotool getwindowname "$win")" = Zedizer ] && scaling=$win
done
[ -n "$scaling" ] || { fail "the scaling window is found" ""; finish; }

mark
xdotool key Insert+KP_Enter
expect_said "speak the title: \"Zedizer\"" "^Zedizer$"
quiet_for 5

# --- Plot: the figure, once.
read -r -a loaded <<<"$LOADED_FIGURE"
figure="Background red 255, green 224, blue 192. Circles at $(printf "(%s, %s), (%s, %s), (%s, %s)" "${loaded[@]}"), radius 0.2."
mark
click "$scaling" "${PLOT_BUTTON[@]}"
quiet_for 15
expect_said_once "Plot: the figure said once" "^(notification )?Figure: $(literally "$figure")\$"

# --- A click on the surface takes the focus there and enlarges the figure: its new rings are
# said once, as the focused surface's description or as the window's sentence.
mark
click "$scaling" $((SCALING_SURFACE[0] + 101)) $((SCALING_SURFACE[1] + 151))
quiet_for 15
judge "click: the new figure said once" \
  "$(since_mark | awk -v old="$figure" '
    /Circles at/ && index($0, old) == 0 { n++ }
    END { if (n != 1) print n " figures" }')"

# --- Move at its first period, 100 ms: no more than a line a second while it walks, nothing
# said twice in a row; Pause: where the rings came to rest, once.
mark
click "$scaling" "${MOVE_BUTTON[@]}"
sleep 4
moving=$(since_mark | grep -c 'Circles at')
judge "Move: no more than a figure a second while it walks" "$( ((moving <= 4)) || echo "$moving in 4 s")"
judge "Move: nothing said twice in a row" "$(since_mark | uniq -d | paste -sd '|')"
mark
click "$scaling" "${PAUSE_BUTTON[@]}"
quiet_for 15
expect_said_once "Pause: where the rings stopped, said once" "Circles at"

# ---------------------------------------------------------------------------------------------
# What Orca could not take from the program, and the end.

problems=$(tr -d '\r' <"$log" | grep -E 'bad content sent to speak|Could not process' | sort | uniq -c | head -n 3)
judge "Orca found nothing it could not speak" "$problems"
click "$colour" "${END_BUTTON[@]}"
expect_exit "End: the program exits by itself with status 0" plain
expect_quiet "the whole session wrote nothing on stderr" plain

finish
