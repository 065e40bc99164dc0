#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# End-to-end checks of the colour window: the built program runs in a private X server or Wayland
# compositor, is driven with real pointer and key input, and is judged on screenshots of its
# window. On Wayland the start-up in each kind of session is checked too; on X11 the end by each
# signal a session or terminal sends.
#
#   colour_window_e2e.sh PATH/TO/zumel PATH/TO/send_close
#   colour_window_e2e.sh --wayland PATH/TO/zumel PATH/TO/virtual_pointer
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# With E2E_ARTIFACTS=DIR the screenshots and program logs are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=lib/harness.sh
source "$(dirname "$0")/lib/harness.sh" "$@"

# ---------------------------------------------------------------------------------------------
# What this window's checks read of its layout (window-layout.sh), in pixels inside the window's
# inner area.

readonly WIDTH=$((COLOUR_WINDOW[0])) HEIGHT=$((COLOUR_WINDOW[1]))
readonly BACKGROUND="128 255 255"
# The drawing surface's inner area (inside its one-pixel frame) and its centre pixel.
readonly SURFACE_LEFT=$((COLOUR_SURFACE[0] + 1)) SURFACE_TOP=$((COLOUR_SURFACE[1] + 1))
readonly SURFACE_W=$((COLOUR_SURFACE[2] - 2)) SURFACE_H=$((COLOUR_SURFACE[3] - 2))
readonly SURFACE_CX=$((SURFACE_LEFT + SURFACE_W / 2)) SURFACE_CY=$((SURFACE_TOP + SURFACE_H / 2))
# The End button's back, inside its bevel.
readonly -a END_BUTTON_SAMPLE=($((END_BUTTON_PLACE[0] + 6)) $((END_BUTTON_PLACE[1] + 6)))
# Label crops (WxH+X+Y).
LABEL1=$(crop "${RED_LABEL[@]}") LABEL2=$(crop "${GREEN_LABEL[@]}") LABEL3=$(crop "${BLUE_LABEL[@]}")
CLOCK_LABEL_CROP=$(crop "${CLOCK_LABEL[@]}")
readonly LABEL1 LABEL2 LABEL3 CLOCK_LABEL_CROP

e2e_begin convert compare setpriv timeout od pgrep
mapfile -t unsteady_rects < <(clock_driven)

# ---------------------------------------------------------------------------------------------
# Helpers of this window's checks.

# run_extent FILE ORIENTATION FIXED FROM LENGTH AT "R G B": the run of pixels of one colour
# through AT along a row (ORIENTATION row, y = FIXED) or a column (x = FIXED), searched within
# FROM .. FROM+LENGTH-1; prints "FIRST LAST", or nothing when AT has another colour.
run_extent() {
  local file=$1 orientation=$2 fixed=$3 from=$4 length=$5 at=$6 colour=$7 geometry
  if [ "$orientation" = row ]; then
    geometry="${length}x1+${from}+${fixed}"
  else
    geometry="1x${length}+${fixed}+${from}"
  fi
  convert "$file" -crop "$geometry" +repage -depth 8 txt:- | awk -v from="$from" -v at="$at" \
    -v colour="$colour" -v orientation="$orientation" '
    NR > 1 {
      split($1, p, /[,:]/)
      i = from + (orientation == "row" ? p[1] : p[2])
      v = $2
      gsub(/[()]/, "", v)
      split(v, c, ",")
      match_[i] = (c[1] " " c[2] " " c[3]) == colour
      last = i
    }
    END {
      if (!match_[at]) exit
      for (a = at; a - 1 >= from && match_[a - 1]; a--) {}
      for (b = at; b + 1 <= last && match_[b + 1]; b++) {}
      print a, b
    }'
}

# is_cycle_colour "R G B": the End button's clock colours: red the cycle position, green its
# complement to 255 and blue half the position, halves rounded to the even neighbour.
is_cycle_colour() {
  local r g b half
  read -r r g b <<<"$1"
  half=$((r / 2))
  if ((r % 2 == 1 && half % 2 == 1)); then half=$((half + 1)); fi
  ((r + g == 255 && b == half))
}

# wait_colour_change WINDOW FILE X Y "R G B": takes screenshots into FILE until the pixel is no
# longer the given colour, then until the window settles.
wait_colour_change() {
  local i
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    capture "$1" "$2" && [ "$(rgb "$2" "$3" "$4")" != "$5" ] && break
    sleep 0.2
  done
  shoot "$1" "$2"
}

# ---------------------------------------------------------------------------------------------
# No display: the program explains itself in one line and exits 1, without the toolkit's abort.

# check_no_display WHAT PATTERN [ENV_ARGUMENT...]: a run with the environment changed so that no
# window system is reached exits 1 with one line on stderr that matches the extended regular
# expression PATTERN and ends in advice that runs this very program.
check_no_display() {
  local what=$1 pattern=$2
  shift 2
  "${program_runner[@]}" env -u QT_QPA_PLATFORM "$@" timeout -k 5 20 "$zumel" >"$work/nodisplay.out" \
    2>"$work/nodisplay.err"
  local status=$? lines line
  lines=$(wc -l <"$work/nodisplay.err")
  line=$(head -n 1 "$work/nodisplay.err")
  if [ $status -ne 1 ]; then
    fail "$what: exits with status 1" "status $status; stderr: $(head -c 300 "$work/nodisplay.err")"
  elif [ "$lines" -ne 1 ] || [ "$(wc -c <"$work/nodisplay.err")" -eq 0 ] ||
    [ "$(tail -c 1 "$work/nodisplay.err" | od -An -c | tr -d ' ')" != '\n' ]; then
    fail "$what: one line on stderr" "got: $(cat "$work/nodisplay.err")"
  elif ! grep -Eq "$pattern" <<<"$line"; then
    fail "$what: the line matches /$pattern/" "got: $line"
  elif [[ $line != *"xvfb-run -a $zumel" ]]; then
    fail "$what: the advice runs this program" "got: $line"
  elif [ -s "$work/nodisplay.out" ]; then
    fail "$what: nothing on stdout" "got: $(head -c 300 "$work/nodisplay.out")"
  else
    pass "$what: exits 1 with one line on stderr: $line"
  fi
}

# A display number with no server behind it: no lock file and no socket.
unused=$((4000 + $$ % 1000))
while [ -e "/tmp/.X$unused-lock" ] || [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
if [ "$window_system" = x11 ]; then
  check_no_display "no display (DISPLAY unset)" 'xvfb-run' -u DISPLAY
  check_no_display "no display (DISPLAY=:$unused has no server)" 'DISPLAY=:[0-9]+.*xvfb-run' \
    DISPLAY=":$unused"
fi

# ---------------------------------------------------------------------------------------------
# The private session.

e2e_display

# ---------------------------------------------------------------------------------------------
# First run, without arguments.

initial=""
open_window "" plain
win=$opened

if [ -n "$win" ]; then
  expect_title_and_size "" "$win" Zumel $WIDTH $HEIGHT
  [ "$window_system" = wayland ] && expect_native "" "$win"
  read -r plain_x plain_y plain_w plain_h _ < <(window_facts "$win")

  # --- Initial appearance. The End button is sampled from the very first settled screenshot.
  if shoot "$win" "$work/initial.png"; then
    initial="$work/initial.png"
    end_colour=$(rgb "$initial" "${END_BUTTON_SAMPLE[@]}")
    if [ "$end_colour" = "255 255 128" ]; then
      pass "End button starts light yellow"
    elif is_cycle_colour "$end_colour"; then
      pass "End button starts light yellow (a clock tick came first: RGB($end_colour))"
    else
      fail "End button starts light yellow" "got RGB($end_colour)"
    fi

    while IFS='|' read -r what x y colour; do
      expect_colour "$what" "$initial" "$x" "$y" "$colour"
    done <<EOF
window background, top left|4|4|$BACKGROUND
window background, bottom right|594|532|$BACKGROUND
window background between controls|400|60|$BACKGROUND
round swatch starts black|${ROUND_SWATCH_MIDDLE[0]}|${ROUND_SWATCH_MIDDLE[1]}|0 0 0
round swatch is round: the window shows at its box's corner|465|113|$BACKGROUND
square swatch starts white|${SQUARE_SWATCH_MIDDLE[0]}|${SQUARE_SWATCH_MIDDLE[1]}|255 255 255
square swatch's corner is its black outline|464|208|0 0 0
drawing surface's frame is grey|16|150|128 128 128
clock label's background is red|565|437|255 0 0
clock label's background is red at its left|363|437|255 0 0
level label r is white|286|374|255 255 255
size label is white|86|494|255 255 255
EOF

    surface_colours=$(convert "$initial" -crop "${SURFACE_W}x${SURFACE_H}+${SURFACE_LEFT}+${SURFACE_TOP}" \
      +repage -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }' | tr '\n' ' ')
    if [ "$surface_colours" = "#FFFFFF " ]; then
      pass "drawing surface starts white and empty"
    else
      fail "drawing surface starts white and empty" "colours inside the frame: $surface_colours"
    fi

    white_text=$(convert "$initial" -crop "$CLOCK_LABEL_CROP" +repage -fill black +opaque white \
      -format '%[fx:round(mean*w*h)]' info:)
    if [ "$white_text" -gt 50 ]; then
      pass "clock label shows white text"
    else
      fail "clock label shows white text" "$white_text white pixels"
    fi
  else
    fail "window settles for a first screenshot"
    initial=""
  fi
fi

# --- The clock: within a few seconds the clock label's text and the End button's colour move on,
# and the button shows one of its clock colours.
if [ -n "$win" ] && [ -n "$initial" ]; then
  ticked=0
  for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
    capture "$win" "$work/tick.png" || continue
    now_colour=$(rgb "$work/tick.png" "${END_BUTTON_SAMPLE[@]}")
    if [ "$now_colour" != "$end_colour" ] && ! crops_equal "$initial" "$work/tick.png" "$CLOCK_LABEL_CROP"; then
      ticked=1
      break
    fi
    sleep 0.2
  done
  if [ $ticked -eq 0 ]; then
    fail "clock ticks: label text and End button colour change" "End stayed RGB($end_colour)"
  elif ! is_cycle_colour "$now_colour"; then
    fail "clock ticks: End button takes a clock colour" "got RGB($now_colour)"
  else
    pass "clock ticks: label text changes and End button takes clock colour RGB($now_colour)"
  fi
  expect_colour "clock label stays red after a tick" "$work/tick.png" 565 437 "255 0 0"
fi

# --- Level bars. Each drag must change exactly its own channel of the round swatch, make the
# square swatch the exact complement, and change its own label only.
# level_drag NAME DX CHANNEL(1..3) LABEL LEFT TOP LENGTH THICKNESS: drags the thumb of the bar
# at LEFT,TOP by DX pixels; sets $level.
before="$work/initial.png"
mixed="0 0 0"
level_drag() {
  local name=$1 dx=$2 channel=$3 label=$4 left=$5 top=$6 length=$7 thick=$8 centre y after
  level=""
  after="$work/after-$name.png"
  centre=$(thumb_centre "$before" "$left" "$top" "$length" "$thick" horizontal)
  if [ -z "$centre" ]; then
    fail "$name drag" "no thumb found on the $name bar"
    return
  fi
  y=$((top + thick / 2))
  drag "$win" "$centre" "$y" $((centre + dx)) "$y"
  if ! wait_colour_change "$win" "$after" "${ROUND_SWATCH_MIDDLE[@]}" "$mixed"; then
    fail "$name drag" "window did not settle"
    return
  fi

  local shape1 shape2 r g b want_r want_g want_b old
  shape1=$(rgb "$after" "${ROUND_SWATCH_MIDDLE[@]}")
  shape2=$(rgb "$after" "${SQUARE_SWATCH_MIDDLE[@]}")
  read -r r g b <<<"$shape1"
  read -r want_r want_g want_b <<<"$mixed"
  local -a levels=("" "$r" "$g" "$b")
  level=${levels[$channel]}
  case $channel in
    1) want_r=$level ;;
    2) want_g=$level ;;
    3) want_b=$level ;;
  esac
  if [ "$shape1" = "$mixed" ]; then
    fail "$name drag changes the round swatch" "still RGB($shape1)"
  elif [ "$shape1" != "$want_r $want_g $want_b" ]; then
    fail "$name drag changes only the $name channel of the round swatch" \
      "was RGB($mixed), now RGB($shape1)"
  else
    pass "$name drag: round swatch RGB($mixed) -> RGB($shape1)"
  fi
  if [ "$shape2" = "$((255 - r)) $((255 - g)) $((255 - b))" ]; then
    pass "$name drag: square swatch is the complement RGB($shape2)"
  else
    fail "$name drag: square swatch is the complement" "round RGB($shape1), square RGB($shape2)"
  fi
  local -a labels=("" "$LABEL1" "$LABEL2" "$LABEL3")
  local label_faults=""
  for ((old = 1; old <= 3; old++)); do
    if [ $old -eq "$channel" ]; then
      crops_equal "$before" "$after" "${labels[$old]}" && label_faults+=" its label did not change;"
    else
      crops_equal "$before" "$after" "${labels[$old]}" || label_faults+=" label $old changed;"
    fi
  done
  if [ -z "$label_faults" ]; then
    pass "$name drag: $label shows a new value, the other level labels keep theirs"
  else
    fail "$name drag: only $label changes" "$label_faults"
  fi
  mixed=$shape1
  before=$after
}

if [ -n "$win" ] && [ -n "$initial" ]; then
  level_drag red 20 1 Label1 "${RED_BAR[@]}"
  if [ -n "${level:-}" ] && ((level > 0 && level < 255)); then
    pass "red drag into the bar gives a level inside 1..254 ($level)"
  else
    fail "red drag into the bar gives a level inside 1..254" "got ${level:-none}"
  fi
fi

# --- Moving the green bar any way but by its thumb moves it and changes nothing else.
# Each row: what, then the input that moves the bar. Keys only where there is a keyboard.
if [ -n "$win" ] && [ -n "$initial" ]; then
  read -r gl gt glen gthick <<<"${GREEN_BAR[*]}"
  gy=$((gt + gthick / 2))
  right_arrow_x=$((gl + glen - 7))
  track_x=$((gl + glen - 20))
  step=0
  previous=$before
  moves="arrow clicks|click $win $right_arrow_x $gy 1 9
a track click|click $win $track_x $gy
the wheel|wheel $win $((gl + 40)) $gy 5"
  # The key goes to the bar last clicked.
  [ "$has_keyboard" = 1 ] && moves+="
the End key|key $win End"
  while IFS='|' read -r what command; do
    step=$((step + 1))
    current="$work/green-$step.png"
    old_thumb=$(thumb_centre "$previous" "${GREEN_BAR[@]}" horizontal)
    read -r -a argv <<<"$command"
    "${argv[@]}"
    moved=0
    for ((i = 0; i < WAIT_TENTHS / 2; i++)); do
      capture "$win" "$current" &&
        [ "$(thumb_centre "$current" "${GREEN_BAR[@]}" horizontal)" != "$old_thumb" ] && moved=1 && break
      sleep 0.2
    done
    shoot "$win" "$current"
    new_thumb=$(thumb_centre "$current" "${GREEN_BAR[@]}" horizontal)
    problems=""
    [ $moved -eq 1 ] || problems+=" the bar did not move (thumb at $old_thumb);"
    [ "$(rgb "$current" "${ROUND_SWATCH_MIDDLE[@]}")" = "$(rgb "$previous" "${ROUND_SWATCH_MIDDLE[@]}")" ] ||
      problems+=" round swatch became RGB($(rgb "$current" "${ROUND_SWATCH_MIDDLE[@]}"));"
    [ "$(rgb "$current" "${SQUARE_SWATCH_MIDDLE[@]}")" = "$(rgb "$previous" "${SQUARE_SWATCH_MIDDLE[@]}")" ] ||
      problems+=" square swatch became RGB($(rgb "$current" "${SQUARE_SWATCH_MIDDLE[@]}"));"
    crops_equal "$previous" "$current" "$LABEL2" || problems+=" Label2 changed;"
    if [ -z "$problems" ]; then
      pass "green bar moved by $what ($old_thumb -> $new_thumb): swatches and Label2 unchanged"
    else
      fail "green bar moved by $what changes nothing but the bar" "$problems"
    fi
    previous=$current
  done <<<"$moves"
  before=$previous
  # Whatever went wrong above, the drags below start from the swatch as it now shows.
  mixed=$(rgb "$before" "${ROUND_SWATCH_MIDDLE[@]}")
fi

# --- Green and blue drags: green inside the bar from where the keys left it, blue past the
# bar's right end, which must give exactly 255.
if [ -n "$win" ] && [ -n "$initial" ]; then
  # The End key left the green thumb at the bar's right end; without a keyboard it is near the
  # left one.
  green_dx=-25
  [ "$has_keyboard" = 1 ] || green_dx=25
  level_drag green $green_dx 2 Label2 "${GREEN_BAR[@]}"
  level_drag blue 150 3 Label3 "${BLUE_BAR[@]}"
  if [ "${level:-}" = 255 ]; then
    pass "blue drag past the bar's end gives exactly 255"
  else
    fail "blue drag past the bar's end gives exactly 255" "got ${level:-none}"
  fi
fi

# --- Shift held through a drag moves a bar one level per pixel, so a level a plain drag skips is
# one drag away: from where red stands, (200 - red) pixels give exactly 200, then 72 back give 128.
# Only where the session has a keyboard to hold Shift with (the Wayland runs have none).
if [ -n "$win" ] && [ -n "$initial" ] && [ "$has_keyboard" = 1 ]; then
  read -r _ rt _ rthick <<<"${RED_BAR[*]}"
  for target in 200 128; do
    read -r red green blue <<<"$mixed"
    centre=$(thumb_centre "$before" "${RED_BAR[@]}" horizontal)
    if [ -z "$centre" ]; then
      fail "Shift drag of red to $target" "no thumb found on the red bar"
      continue
    fi
    after="$work/fine-$target.png"
    shift_drag "$win" "$centre" $((rt + rthick / 2)) $((target - red))
    wait_colour_change "$win" "$after" "${ROUND_SWATCH_MIDDLE[@]}" "$mixed"
    got=$(rgb "$after" "${ROUND_SWATCH_MIDDLE[@]}")
    square=$(rgb "$after" "${SQUARE_SWATCH_MIDDLE[@]}")
    if [ "$got" = "$target $green $blue" ] &&
      [ "$square" = "$((255 - target)) $((255 - green)) $((255 - blue))" ]; then
      pass "Shift drag of red by $((target - red)) pixels from $red: exactly $target (RGB($got))"
    else
      fail "Shift drag of red by $((target - red)) pixels from $red gives exactly $target" \
        "round RGB($got), square RGB($square)"
    fi
    mixed=$got
    before=$after
  done
fi

# --- The size bar draws a disc of the mixed colour on the complementary background, centred
# and round; a second drag redraws it from a cleared surface.
# disc FILE: prints "LEFT RIGHT TOP BOTTOM" of the fill colour's runs through the centre.
disc() {
  local h v
  h=$(run_extent "$1" row $SURFACE_CY $SURFACE_LEFT $SURFACE_W $SURFACE_CX "$mixed")
  v=$(run_extent "$1" column $SURFACE_CX $SURFACE_TOP $SURFACE_H $SURFACE_CY "$mixed")
  [ -n "$h" ] && [ -n "$v" ] && echo "$h $v"
}
if [ -n "$win" ] && [ -n "$initial" ]; then
  read -r r g b <<<"$mixed"
  complement="$((255 - r)) $((255 - g)) $((255 - b))"
  sx=$((SIZE_BAR[0] + SIZE_BAR[3] / 2))
  sy=$(thumb_centre "$before" "${SIZE_BAR[@]}" vertical)
  drag "$win" "$sx" "$sy" "$sx" $((sy + 15))
  wait_colour_change "$win" "$work/disc-1.png" $SURFACE_CX $SURFACE_CY "255 255 255"
  expect_colour "size drag: disc filled with the mixed colour at the surface's centre" \
    "$work/disc-1.png" $SURFACE_CX $SURFACE_CY "$mixed"
  corner_faults=""
  for corner in "$((SURFACE_LEFT + 2)) $((SURFACE_TOP + 2))" \
    "$((SURFACE_LEFT + SURFACE_W - 3)) $((SURFACE_TOP + 2))" \
    "$((SURFACE_LEFT + 2)) $((SURFACE_TOP + SURFACE_H - 3))" \
    "$((SURFACE_LEFT + SURFACE_W - 3)) $((SURFACE_TOP + SURFACE_H - 3))"; do
    read -r x y <<<"$corner"
    got=$(rgb "$work/disc-1.png" "$x" "$y")
    [ "$got" = "$complement" ] || corner_faults+=" at $x,$y RGB($got);"
  done
  judge "size drag: surface corners show the complementary colour RGB($complement)" "$corner_faults"

  read -r dl dr dt db < <(disc "$work/disc-1.png")
  if [ -n "${db:-}" ]; then
    w1=$((dr - dl + 1))
    h1=$((db - dt + 1))
    # Centred on the surface's centre pixel and as tall as it is wide, to a pixel.
    if ((w1 > 20 && (w1 - h1) * (w1 - h1) <= 4 &&
      (dl + dr - 2 * SURFACE_CX) * (dl + dr - 2 * SURFACE_CX) <= 4 &&
      (dt + db - 2 * SURFACE_CY) * (dt + db - 2 * SURFACE_CY) <= 4)); then
      pass "size drag: the disc is round and centred (${w1}x${h1} across, x $dl..$dr, y $dt..$db)"
    else
      fail "size drag: the disc is round and centred" "fill spans x $dl..$dr, y $dt..$db"
    fi

    sy=$(thumb_centre "$work/disc-1.png" "${SIZE_BAR[@]}" vertical)
    drag "$win" "$sx" "$sy" "$sx" $((sy - 25))
    # A point just inside the first disc's right edge: background again once the disc shrinks.
    edge_x=$((dr - 3))
    wait_colour_change "$win" "$work/disc-2.png" "$edge_x" $SURFACE_CY "$mixed"
    read -r el er _ eb < <(disc "$work/disc-2.png")
    got=$(rgb "$work/disc-2.png" "$edge_x" $SURFACE_CY)
    if [ -n "${eb:-}" ] && ((er - el + 1 < w1)) && [ "$got" = "$complement" ]; then
      pass "size drag up: a smaller disc ($((er - el + 1)) across) on a cleared surface"
    else
      fail "size drag up: a smaller disc on a cleared surface" \
        "fill x ${el:-?}..${er:-?}; at $edge_x,$SURFACE_CY RGB($got)"
    fi
  else
    fail "size drag: a disc of the mixed colour through the centre" "no fill run found"
  fi
fi

# --- End ends the program at once with status 0.
if [ -n "$win" ]; then
  click "$win" "${END_BUTTON[@]}"
  expect_exit "End: the program exits by itself with status 0" plain
  # Drags, arrows, track, wheel, keys, ticks and End: no toolkit complaint on the way.
  expect_quiet "the whole session wrote nothing on stderr" plain
fi

# ---------------------------------------------------------------------------------------------
# Wayland: the start-up in each kind of session. The run above had both WAYLAND_DISPLAY and the
# compositor's DISPLAY, as a desktop session has; XWayland waits there for its first X client.

# native_run WHAT ENV_ARGUMENT...: a run in the changed environment opens its window natively and
# ends with status 0, quietly, when the window is closed.
native_run() {
  local what=$1 name found
  shift
  name="env$((++native_runs))"
  program_env=("$@")
  start "$name"
  program_env=()
  if ! found=$(find_windows "$name" 1); then
    fail "$what: one visible window opens" "${found:-the program did not start}"
    return
  fi
  expect_title_and_size "$what: " "$found" Zumel $WIDTH $HEIGHT
  expect_native "$what: " "$found"
  close_window "$found"
  expect_exit "$what: closing the window ends the program with status 0" "$name"
  expect_quiet "$what: nothing on stderr" "$name"
}

if [ "$window_system" = wayland ]; then
  native_runs=0
  if xwayland_running; then
    fail "WAYLAND_DISPLAY and DISPLAY: XWayland is not started" "Xwayland runs"
  else
    pass "WAYLAND_DISPLAY and DISPLAY: the run left XWayland unstarted"
  fi
  native_run "WAYLAND_DISPLAY only" -u DISPLAY
  native_run "QT_QPA_PLATFORM=wayland" QT_QPA_PLATFORM=wayland
  check_no_display "no compositor at WAYLAND_DISPLAY, DISPLAY unset" \
    'no Wayland compositor at WAYLAND_DISPLAY=missing-[0-9]+ and no X server \(DISPLAY is not set\); .*xvfb-run' \
    -u DISPLAY WAYLAND_DISPLAY="missing-$$"
  check_no_display "QT_QPA_PLATFORM=wayland, no compositor, an X server at hand" \
    'QT_QPA_PLATFORM=wayland .*no Wayland compositor at WAYLAND_DISPLAY=missing-[0-9]+; .*env -u QT_QPA_PLATFORM xvfb-run' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="missing-$$"
  check_no_display "QT_QPA_PLATFORM=xcb, no X server" \
    'QT_QPA_PLATFORM=xcb .*no X server at DISPLAY=:[0-9]+; .*: xvfb-run' \
    QT_QPA_PLATFORM=xcb DISPLAY=":$unused"
  if xwayland_running; then
    fail "after every run above: XWayland is still not started" "Xwayland runs"
  else
    pass "after every run above: XWayland is still not started"
  fi
  # The platform named by the user is used even where Wayland would be: X11, through XWayland,
  # which this first X client starts (and which shows the checks above could fail).
  program_env=(QT_QPA_PLATFORM=xcb)
  start named-xcb
  program_env=()
  if found=$(find_windows named-xcb 1) && [[ $(window_shell "$found") == *" xwayland" ]] &&
    xwayland_running; then
    pass "QT_QPA_PLATFORM=xcb: the window comes through XWayland, which starts for it"
    close_window "$found"
    expect_exit "QT_QPA_PLATFORM=xcb: closing the window ends the program with status 0" named-xcb
  else
    fail "QT_QPA_PLATFORM=xcb: the window comes through XWayland" \
      "${found:-no window}: $(window_shell "${found:-0}"); $(head -c 300 "$work/named-xcb.err")"
  fi
fi

# ---------------------------------------------------------------------------------------------
# Second run, with arguments the toolkit would otherwise act on: nothing may change.

# Make sure the first run is gone before looking for the second one's window.
if [ -f "$work/plain.pid" ] && [ ! -f "$work/plain.status" ]; then
  kill -TERM "$(<"$work/plain.pid")" 2>/dev/null
  wait_exit plain >/dev/null
fi
park
args=(-style windows -reverse -geometry 200x100+300+300 -title Foo --platform offscreen somefile)
open_window "with arguments: " args "${args[@]}"
awin=$opened

if [ -n "$awin" ]; then
  read -r ax ay aw ah title < <(window_facts "$awin")
  if [ "$title" = Zumel ] && [ "$aw" = $WIDTH ] && [ "$ah" = $HEIGHT ] &&
    [ "$ax $ay" = "${plain_x:-} ${plain_y:-}" ]; then
    pass "with arguments: title, size and place as without (Zumel, ${aw}x${ah}+$ax+$ay)"
  else
    fail "with arguments: title, size and place as without" \
      "got \"$title\" ${aw}x${ah}+$ax+$ay, without arguments ${plain_w:-?}x${plain_h:-?}+${plain_x:-?}+${plain_y:-?}"
  fi

  if [ -n "${initial:-}" ] && shoot "$awin" "$work/args-initial.png"; then
    masked "$initial" "$work/plain-masked.png"
    masked "$work/args-initial.png" "$work/args-masked.png"
    differing=$(compare -metric AE "$work/plain-masked.png" "$work/args-masked.png" \
      "$work/args-difference.png" 2>&1)
    if [ "$differing" = 0 ]; then
      pass "with arguments: the window looks the same outside the clock label and End button"
    else
      fail "with arguments: the window looks the same outside the clock label and End button" \
        "$differing pixels differ; see args-difference.png"
    fi
  else
    fail "with arguments: the window looks the same" "no settled screenshot to compare"
  fi

  # --- The close box: on X11 a window manager sends WM_DELETE_WINDOW, which the window must
  # accept; on Wayland the compositor asks the window to close.
  if [ "$window_system" = x11 ]; then
    if xprop -id "$awin" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW; then
      pass "close: the window takes WM_DELETE_WINDOW"
    else
      fail "close: the window takes WM_DELETE_WINDOW" "$(xprop -id "$awin" WM_PROTOCOLS)"
    fi
  fi
  if close_window "$awin"; then
    expect_exit "close: closing the last window ends the program with status 0" args
    expect_quiet "close: the run with arguments wrote nothing on stderr" args
  else
    fail "close: the close message is delivered"
  fi
fi

# ---------------------------------------------------------------------------------------------
# On X11, a run as from a console or under xvfb-run: no runtime folder and no session bus. It must
# say nothing, start no bus of its own (the D-Bus library would launch one that outlives it) and
# leave nothing in the temporary folder.

# bus_processes: the ids of bus daemons and launchers started for this display.
bus_processes() {
  local pid
  for pid in $(pgrep -x 'dbus-launch|dbus-daemon'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
  done
}

if [ "$window_system" = x11 ]; then
  if [ -f "$work/args.pid" ] && [ ! -f "$work/args.status" ]; then
    kill -TERM "$(<"$work/args.pid")" 2>/dev/null
    wait_exit args >/dev/null
  fi
  mkdir -m 700 "$work/tmp"
  program_env=(-u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS TMPDIR="$work/tmp")
  open_window "no desktop session: " bare
  program_env=()
  if [ -n "$opened" ]; then
    close_window "$opened"
    expect_exit "no desktop session: closing the window ends the program with status 0" bare
    expect_quiet "no desktop session: nothing on stderr" bare
    left=$(ls -A "$work/tmp")
    judge "no desktop session: nothing left in the temporary folder" "${left:+left: $left}"
    leftover=$(bus_processes)
    judge "no desktop session: no bus process started for the display" \
      "${leftover:+$(ps -o pid=,args= -p "${leftover//$'\n'/,}")}"
  fi
fi

# ---------------------------------------------------------------------------------------------
# On X11, runs in the C locale: with no locale variable at all, as a fresh root or container
# starts programs, and with C or POSIX named. Qt would switch the character set to UTF-8 and say
# so on stderr; the program makes that switch itself, quietly.

if [ "$window_system" = x11 ]; then
  unset_locale=()
  for variable in $(compgen -e | grep -E '^(LANG|LANGUAGE|LC_[A-Z_]+)$'); do
    unset_locale+=(-u "$variable")
  done
  for setting in "" LC_ALL=C LANG=POSIX; do
    what=${setting:-no locale set}
    name=locale-${setting:-none}
    program_env=("${unset_locale[@]}" ${setting:+"$setting"})
    open_window "$what: " "$name"
    program_env=()
    if [ -n "$opened" ]; then
      close_window "$opened"
      expect_exit "$what: closing the window ends the program with status 0" "$name"
      expect_quiet "$what: nothing on stderr" "$name"
    fi
  done
fi

# ---------------------------------------------------------------------------------------------
# Ended by a signal, with no runtime folder of its own: at logout (TERM), by Ctrl+C (INT), by its
# terminal closing (HUP). The program ends as when its last window closes, leaves nothing in the
# temporary folder, and then ends by the same signal, so that whoever started it sees it.

# signal_run SIGNAL NAME [ENV_OPTION...]: a run with no desktop session, as NAME, sent SIGNAL once
# its window is up; sets fault to what went wrong, or to nothing. Its status is NAME.status. Every
# signal starts at its default action, as in a terminal: a shell starts its background jobs with
# SIGINT ignored.
signal_run() {
  local signal=$1 name=$2
  shift 2
  program_env=("--default-signal=TERM,INT,HUP" "$@" -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS
    TMPDIR="$work/tmp")
  start "$name"
  program_env=()
  if fault=$(find_windows "$name" 1); then
    fault=""
    kill -s "$signal" "$(<"$work/$name.pid")"
  fi
}

if [ "$window_system" = x11 ]; then
  for signal in TERM INT HUP; do
    signal_run "$signal" "sig$signal"
    if [ -n "$fault" ]; then
      fail "SIG$signal: the window opens" "$fault"
      continue
    fi
    status=$(wait_exit "sig$signal")
    expected=$((128 + $(kill -l "$signal")))
    judge "SIG$signal: the program ends by the signal it was sent (status $expected)" \
      "$([ "$status" = "$expected" ] || echo "status $status")"
    expect_quiet "SIG$signal: nothing on stderr" "sig$signal"
    left=$(ls -A "$work/tmp")
    judge "SIG$signal: nothing left in the temporary folder" "${left:+left: $left}"
  done

  # Started with SIGHUP ignored, as nohup starts a program, a HUP passes it by; the TERM after it
  # ends it.
  signal_run HUP nohup --ignore-signal=HUP
  if [ -n "$fault" ]; then
    fail "SIGHUP ignored: the window opens" "$fault"
  else
    kill -s TERM "$(<"$work/nohup.pid")"
    status=$(wait_exit nohup)
    judge "SIGHUP ignored: the HUP passes, the TERM after it ends the program" \
      "$([ "$status" = 143 ] || echo "status $status")"
    left=$(ls -A "$work/tmp")
    judge "SIGHUP ignored: nothing left in the temporary folder" "${left:+left: $left}"
  fi
fi

finish
