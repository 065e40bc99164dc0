#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end check of what a screen reader hears: the built program runs in a private X server
# inside a private desktop session with its accessibility bus, a real AT-SPI client listens there
# as a screen reader does, and the program is driven with real pointer input. Each change must
# reach the listener once, from the right object, with the right new text, and be given to it
# once to be spoken, and nothing else. A real screen reader's part is in orca_e2e.sh.
#
#   SURFACE_ORACLE=PATH/TO/surface_oracle screen_reader_e2e.sh PATH/TO/zumel PATH/TO/send_close \
#     PATH/TO/atspi_listen
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# With E2E_ARTIFACTS=DIR the screenshots, the notices heard and the logs are copied there before
# clean-up.
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 PATH/TO/zumel PATH/TO/send_close PATH/TO/atspi_listen" >&2
  exit 2
fi
readonly listen=$3
oracle=${SURFACE_ORACLE:?SURFACE_ORACLE names the built surface_oracle}
# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$1" "$2"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/session-bus.sh
source "$(dirname "$0")/../../scripts/lib/session-bus.sh"
e2e_begin Xvfb xauth xdotool import convert setpriv dbus-daemon awk sort comm

# ---------------------------------------------------------------------------------------------
# What these checks read of the layout (window-layout.sh), in pixels inside each window's inner
# area. The places are the objects' top-left corners, as the listener reports them.

# corner LEFT TOP WIDTH HEIGHT: the place's top-left corner as the listener reports it, "X,Y".
corner() { echo "$1,$2"; }
RED_BAR_PLACE=$(corner "${RED_BAR[@]}") LABEL1_PLACE=$(corner "${RED_LABEL[@]}")
SIZE_BAR_PLACE=$(corner "${SIZE_BAR[@]}") LABEL4_PLACE=$(corner "${SIZE_LABEL[@]}")
SHAPE1_PLACE=$(corner "${ROUND_SWATCH[@]}") SHAPE2_PLACE=$(corner "${SQUARE_SWATCH[@]}")
DISC_PLACE=$(corner "${COLOUR_SURFACE[@]}") CLOCK_PLACE=$(corner "${CLOCK_LABEL[@]}")
FIGURE_PLACE=$(corner "${SCALING_SURFACE[@]}")
readonly RED_BAR_PLACE LABEL1_PLACE SIZE_BAR_PLACE LABEL4_PLACE SHAPE1_PLACE SHAPE2_PLACE
readonly DISC_PLACE CLOCK_PLACE FIGURE_PLACE
# The surfaces' inner areas, inside their one-pixel frames, and the colour surface's middle row.
readonly DISC_LEFT=$((COLOUR_SURFACE[0] + 1)) DISC_W=$((COLOUR_SURFACE[2] - 2))
readonly DISC_CY=$((COLOUR_SURFACE[1] + 1 + (COLOUR_SURFACE[3] - 2) / 2))
readonly FIGURE_LEFT=$((SCALING_SURFACE[0] + 1)) FIGURE_TOP=$((SCALING_SURFACE[1] + 1))
readonly FIGURE_W=$((SCALING_SURFACE[2] - 2)) FIGURE_H=$((SCALING_SURFACE[3] - 2))
readonly FIGURE_BACK="red 255, green 224, blue 192"
# The clock label and the End button change every second whatever else happens.
mapfile -t unsteady_rects < <(clock_driven)

# ---------------------------------------------------------------------------------------------
# The session: a private session bus with the at-spi services it starts on demand, and the
# listener. The bus starts before the X server, so the accessibility bus launcher never learns
# the display and cannot advertise itself on it: the program can only turn its accessibility on
# because the listener tells the session that a screen reader runs, as a screen reader's start
# does. The launcher keeps that setting in memory, not in the user's settings.

# Nothing inherited may point the program at another accessibility bus or turn it on by force.
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
bus_env=(GSETTINGS_BACKEND=memory)
start_session_bus "$work"
started=$?
echo "$bus_pid" >"$work/bus.pid"  # ended with the program's runs
if [ "$started" -ne 0 ]; then
  fail "the session bus starts" "$(head -c 300 "$work/bus.log")"
  finish
fi
notices=$work/listen.out
start_helper listen "$listen"
if wait_for grep -qx ready "$notices"; then
  pass "a screen reader listens on the accessibility bus"
else
  fail "a screen reader listens on the accessibility bus" "$(head -c 300 "$work/listen.err")"
  finish
fi
# The listener's first line is not a notice.
heard=1 acted=1

e2e_display

# ---------------------------------------------------------------------------------------------
# Hearing the notices. Every one is a line of KIND, ROLE, NAME, PLACE, WINDOW and TEXT, tab-
# separated. The clock label's notices arrive once a second; they are kept apart, and serve as a
# fence: once two of them have come after a change's last notice, the tick timer has fired twice
# since that change was handled, so anything the change was going to send has arrived.

# shellcheck disable=SC2016 # the fields are awk's
readonly CLOCK_AWK='function clock() { return $1 == "name" && $2 == "label" && $4 == "'$CLOCK_PLACE'" && $5 == "Zumel" }'

# acting: marks the moment of an action; only clock notices after it fence the action off.
acting() { acted=$(wc -l <"$notices"); }

# settle COUNT [TICKS]: waits until, after the notices already judged, at least COUNT notices
# other than the clock's have come, then TICKS clock notices (2 unless told) after both those and
# the last action. Keeps all these notices in $work/heard for others and ticks, and counts them
# as judged. Returns 1, keeping what came, when they do not come.
settle() {
  local count=$1 ticks=${2:-2} i
  for ((i = 0; i < 3 * WAIT_TENTHS; i++)); do
    # Only whole lines: the last one may still be on its way.
    if head -n "$(wc -l <"$notices")" "$notices" | awk -F '\t' -v from="$heard" \
      -v count="$count" -v ticks="$ticks" -v acted="$acted" -v at="$work/settled-at" "$CLOCK_AWK"'
      NR <= from { next }
      { print }
      clock() && NR > acted && ++ticked >= ticks && others >= count { print NR > at; done = 1; exit }
      !clock() { others++; ticked = 0 }
      END { exit !done }' >"$work/heard"; then
      heard=$(<"$work/settled-at")
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# others, ticks: the notices last settled, without the clock's or only the clock's.
others() { awk -F '\t' "$CLOCK_AWK"' !clock()' "$work/heard"; }
ticks() { awk -F '\t' "$CLOCK_AWK"' clock()' "$work/heard"; }

# notice KIND ROLE NAME PLACE WINDOW TEXT: a notice as the listener prints it.
notice() {
  local IFS=$'\t'
  echo "$*"
}

# describe "R G B": a colour as the program describes it.
describe() {
  local r g b
  read -r r g b <<<"$1"
  echo "red $r, green $g, blue $b"
}

# expect_heard WHAT EXPECTED HEARD: the notices heard are exactly the expected ones, each once,
# in any order.
expect_heard() {
  local missing extra
  missing=$(comm -23 <(sort <<<"$2") <(sort <<<"$3"))
  extra=$(comm -13 <(sort <<<"$2") <(sort <<<"$3"))
  if [ -z "$missing$extra" ]; then
    pass "$1"
  else
    fail "$1" "not heard: [${missing//$'\n'/] [}]; heard besides: [${extra//$'\n'/] [}]"
  fi
}

# single_move_drag WINDOW X0 Y0 X1 Y1: presses at X0,Y0, moves to X1,Y1 in one step and
# releases there: one change of a scroll bar's value.
single_move_drag() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mousemove --window "$1" "$4" "$5" \
    mouseup 1
  park
}

# ---------------------------------------------------------------------------------------------
# The colour window, and the program's first words.

open_window "" plain
colour=$opened
[ -n "$colour" ] || finish
if settle 0; then
  pass "the program speaks to the screen reader: the clock label's notices arrive"
else
  fail "the program speaks to the screen reader: the clock label's notices arrive" \
    "nothing heard in $((3 * WAIT_TENTHS / 10)) s; program stderr: $(head -c 300 "$work/plain.err")"
  finish
fi
shoot "$colour" "$work/initial.png"

# --- A drag of the red level bar's thumb: the bar's value, its label, and both swatches'
# descriptions, which must name the colours the swatches show.
centre=$(thumb_centre "$work/initial.png" "${RED_BAR[@]}" horizontal)
y=$((RED_BAR[1] + RED_BAR[3] / 2))
acting
single_move_drag "$colour" "$centre" "$y" $((centre + 20)) "$y"
settle 5
shoot "$colour" "$work/red.png"
mixed=$(rgb "$work/red.png" "${ROUND_SWATCH_MIDDLE[@]}")
complement=$(rgb "$work/red.png" "${SQUARE_SWATCH_MIDDLE[@]}")
level=${mixed%% *}
judge "red drag: the round swatch takes a new colour" \
  "$([ "$mixed" = "0 0 0" ] && echo "it still shows RGB($mixed)")"
expect_heard "red drag: the bar's value, Label1 and both swatches' colours, once each, and both colours said" \
  "$(notice value "scroll bar" "Red level" "$RED_BAR_PLACE" Zumel "$level"
    notice name label "$level" "$LABEL1_PLACE" Zumel "$level"
    notice description image "Mixed colour" "$SHAPE1_PLACE" Zumel "$(describe "$mixed")"
    notice description image "Complementary colour" "$SHAPE2_PLACE" Zumel "$(describe "$complement")"
    notice announcement - - - Zumel \
      "Mixed colour: $(describe "$mixed"). Complementary colour: $(describe "$complement").")" \
  "$(others)"

# --- A drag of the size bar's thumb: the bar's value, its label, and the disc preview's new
# description, whose radius must be the disc's on screen.
centre=$(thumb_centre "$work/red.png" "${SIZE_BAR[@]}" vertical)
x=$((SIZE_BAR[0] + SIZE_BAR[3] / 2))
acting
single_move_drag "$colour" "$x" "$centre" "$x" $((centre + 15))
settle 4
shoot "$colour" "$work/size.png"
size=$(awk -F '\t' '$1 == "value" && $3 == "Size" { print $6; exit }' "$work/heard")
# The surface spans 200 units across its width; the disc is the run of the mixed colour through
# its centre.
across=$(convert "$work/size.png" -crop "${DISC_W}x1+${DISC_LEFT}+${DISC_CY}" +repage -depth 8 \
  txt:- | grep -c "srgb($(tr ' ' , <<<"$mixed"))")
if [ -n "$size" ] && ((size > 50)) &&
  awk -v s="$size" -v w="$across" -v scale="$DISC_W" 'BEGIN { d = s - w * 100 / scale; exit !(d * d <= 2.25) }'; then
  pass "size drag: the new size $size is the radius of the disc drawn ($across pixels across)"
else
  fail "size drag: the new size is the radius of the disc drawn" \
    "heard size ${size:-none} (above 50 expected), disc $across pixels across"
fi
disc="Background $(describe "$complement"). Circle at (0, 0), radius $size, filled with $(describe "$mixed")."
expect_heard "size drag: the bar's value, Label4 and the disc preview's drawing, once each, and the disc said" \
  "$(notice value "scroll bar" Size "$SIZE_BAR_PLACE" Zumel "$size"
    notice name label "$size" "$LABEL4_PLACE" Zumel "$size"
    notice description canvas "Disc preview" "$DISC_PLACE" Zumel "$disc"
    notice announcement - - - Zumel "Disc preview: $disc")" \
  "$(others)"

# --- The clock: every tick gives the label a new text, the local date and time to the second,
# and says so once; nothing else speaks while the program idles.
acting
settle 0 3
now=$(date +%H:%M:%S)
clock_faults=$(ticks | awk -F '\t' -v now="$now" '
  function seconds(t) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
  # How far time of day t lies after u, across midnight.
  function after(t, u) { return (t - u + 86400) % 86400 }
  $6 !~ /^[^ ].* [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/ { faults = faults " text \"" $6 "\";"; next }
  {
    t = seconds(substr($6, length($6) - 7))
    # Each later than the one before, by whatever a busy machine made of the second between.
    if (n++ && (after(t, last) == 0 || after(t, last) > 43200)) faults = faults " \"" $6 "\" after \"" text "\";"
    last = t
    text = $6
  }
  END {
    if (NR < 3) faults = faults " " NR " notices;"
    if (n && after(seconds(now), last) > 60) faults = faults " \"" text "\" heard at " now ";"
    printf "%s", faults
  }')
judge "clock: each tick gives the label a new time of day, heard once ($(ticks | tail -n 1 | cut -f 6))" \
  "$clock_faults"
expect_heard "clock: nothing else speaks while the program idles" "" "$(others)"

# ---------------------------------------------------------------------------------------------
# The scaling window.

acting
click "$colour" "${FORM2_BUTTON[@]}"
scaling=""
if found=$(find_windows plain 2); then
  for win in $found; do
    [ "$(xdotool getwindowname "$win")" = Zedizer ] && scaling=$win
  done
fi
if [ -z "$scaling" ]; then
  fail "Form2 opens the scaling window" "$found"
  finish
fi
# The new window's controls announce their names as they are made; that is not judged here.
settle 0

# --- "Plot" draws the loaded figure: the figure's new description, once.
read -r -a loaded <<<"$LOADED_FIGURE"
loaded_circles=$(printf "(%s, %s), (%s, %s), (%s, %s)" "${loaded[@]}")
acting
click "$scaling" "${PLOT_BUTTON[@]}"
settle 2
figure="Background $FIGURE_BACK. Circles at $loaded_circles, radius 0.2."
expect_heard "Plot: the figure's drawing, once, and said" \
  "$(notice description canvas Figure "$FIGURE_PLACE" Zedizer "$figure"
    notice announcement - - - Zedizer "Figure: $figure")" \
  "$(others)"

# --- A left click on the surface enlarges the figure by 1.2 about the clicked point: one new
# description, whose three points are the old ones scaled about that point. The surface holds
# the focus (Shift+Tab from Plot) before the click, so that the click's result is the only news:
# a screen reader speaks the focused surface's new description by itself where Qt's notice of it
# carries the text (Qt 6.8); where it does not (Qt 6.4), the window says it instead. (A click
# that brings the focus is read with the focus; orca_e2e.sh hears that.)
key "$scaling" shift+Tab
settle 0
px=100 py=150
acting
click "$scaling" $((FIGURE_LEFT + px)) $((FIGURE_TOP + py))
settle 1
# The figure the tests' own arithmetic expects, and half a pixel's play in where the click lands.
wanted=$("$oracle" click "$LOADED_FIGURE" "$px" "$py" left)
scale_faults=$(awk -F '\t' -v wanted="$wanted" -v w="$FIGURE_W" -v h="$FIGURE_H" \
  -v back="$FIGURE_BACK" -v place="$FIGURE_PLACE" '
  BEGIN { split(wanted, want, " ") }
  {
    n++
    text = $6
    if ($1 == "announcement" && $5 == "Zedizer" && index(text, "Figure: ") == 1) {
      text = substr(text, length("Figure: ") + 1)
    } else if ($1 != "description" || $3 != "Figure" || $4 != place || $5 != "Zedizer") {
      faults = faults " heard: " $0 ";"
      next
    }
    if (index(text, "Background " back ". Circles at ") != 1 || text !~ /, radius 0\.2\.$/) {
      faults = faults " description \"" text "\";"
      next
    }
    # The points, between the background and the radius.
    points = substr(text, length("Background " back ". Circles at ") + 1)
    points = substr(points, 1, length(points) - length(", radius 0.2."))
    gsub(/[(),]/, " ", points)
    if (split(points, v, " ") != 6) { faults = faults " points \"" points "\";"; next }
    for (i = 1; i <= 6; i++) {
      # A click half a pixel off moves a point scaled by 1.2 about it by 0.2 of that.
      slack = 0.2 * ((i % 2 ? 20 / w : 20 / h) + 1e-3)
      if (v[i] < want[i] - slack || v[i] > want[i] + slack) faults = faults sprintf(" coordinate %d is %s, not %s;", i, v[i], want[i])
    }
  }
  END { if (n != 1) faults = faults " " n " notices;"; printf "%s", faults }' <(others))
judge "click: the figure's new drawing once, enlarged by 1.2 about the clicked point" "$scale_faults"

# --- End: the program ends as usual and, with a screen reader listening, says nothing amiss.
click "$colour" "${END_BUTTON[@]}"
expect_exit "End: the program exits by itself with status 0" plain
expect_quiet "the whole session wrote nothing on stderr" plain

finish
