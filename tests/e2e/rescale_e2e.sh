#!/usr/bin/env bash
# End-to-end checks of a change of the screen's scale under open windows: the built program runs
# natively in a private Wayland compositor with both windows open, a disc drawn on the colour
# window and rings on the scaling window, and the output's scale is changed under them, from 1 to
# 2, back to 1 and to 3. At each scale, screenshots at device resolution are checked: what was
# drawn shows again at the new density in exact colours with outlines one device pixel wide,
# rings where the plane says; Plot draws the figure anew; a click on a ring's centre scales the
# figure about that very point; both windows keep their size.
#
#   rescale_e2e.sh --wayland PATH/TO/zumel PATH/TO/virtual_pointer
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
# With E2E_ARTIFACTS=DIR the screenshots and program logs are copied there before clean-up.
set -uo pipefail

# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh" "$@"
if [ "$window_system" != wayland ]; then
  echo "usage: $0 --wayland PATH/TO/zumel PATH/TO/virtual_pointer" >&2
  exit 2
fi
e2e_begin convert compare setpriv awk
# shellcheck source-path=SCRIPTDIR source=e2e_density.sh
source "$(dirname "$0")/e2e_density.sh"
density 1

# ---------------------------------------------------------------------------------------------
# Layout, in pixels inside each window's inner area.

# A screen large enough for both windows at scale 3: a window larger than the screen would be cut
# down to it by the compositor when the window is made anew.
readonly -a SCREEN_SIZE=(2400 1800)
readonly -a FORM2_BUTTON=(260 492) PLOT_BUTTON=(76 304)
# The drawing surfaces' places, frames included.
readonly -a COLOUR_SURFACE=(16 8 313 297) SCALING_SURFACE=(16 32 273 249)
readonly SCALING_BACK="#FFE0C0"
# The scaling surface's plane runs from -20 to 20 left to right and 20 to -20 top to bottom; its
# points after the load step, and the radius of the ring drawn round each.
readonly LOADED_FIGURE="2 5 -2 5 -2 -5" RING_RADIUS=0.2

# ---------------------------------------------------------------------------------------------
# The plane's arithmetic on the device, for awk, with the inner area w x h device pixels: a point
# falls in a pixel, a clicked pixel stands for its middle, a ring is 2r + 1 pixels across.
readonly PLANE_AWK='
function floor_(v) { return v >= 0 || v == int(v) ? int(v) : int(v) - 1 }
function pixel_x(x) { return floor_((x + 20) * w / 40 + 1e-9) }
function pixel_y(y) { return floor_((20 - y) * h / 40 + 1e-9) }
function plane_x(px) { return -20 + (px + 0.5) * 40 / w }
function plane_y(py) { return 20 - (py + 0.5) * 40 / h }
function ring_r(radius) { r = radius * w / 40 - 0.5; return r < 0 ? 0 : int(r + 0.5) }
'

# scaled FIGURE PX PY W H: the figure ("X1 Y1 X2 Y2 X3 Y3") enlarged by 1.2 about the middle of
# pixel PX,PY of an inner area W x H.
scaled() {
  awk -v f="$1" -v px="$2" -v py="$3" -v w="$4" -v h="$5" "$PLANE_AWK"'
    BEGIN {
      n = split(f, c, " ")
      for (i = 1; i <= n; i++) {
        q = i % 2 ? plane_x(px) : plane_y(py)
        printf "%.17g%s", (c[i] - q) * 1.2 + q, i < n ? " " : "\n"
      }
    }'
}

# point_pixel FIGURE N W H: "PX PY", the pixel of the figure's Nth point in an inner area W x H.
point_pixel() {
  awk -v f="$1" -v n="$2" -v w="$3" -v h="$4" "$PLANE_AWK"'
    BEGIN { split(f, c, " "); print pixel_x(c[2 * n - 1]), pixel_y(c[2 * n]) }'
}

# ring_faults FILE FIGURE TOLERANCE: what is wrong with the scaling surface in FILE, which should
# show the figure's three rings and nothing else: black pixels in three 8-connected pieces, each
# exactly 2r + 1 device pixels across with its centre within TOLERANCE pixels of a point's pixel
# and left in the back colour, every other pixel in the back colour. A ring drawn at another
# density and scaled shows as a piece of the wrong size; a ring cut up, as more pieces.
# shellcheck disable=SC2317 # called through awaited
ring_faults() {
  local w h x y
  read -r w h x y <<<"$(inside "$(place "${SCALING_SURFACE[@]}")")"
  # Only the pixels not in the back colour are listed, which keeps it quick.
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -transparent "$SCALING_BACK" sparse-color:- |
    tr ' ' '\n' | awk -F, -v f="$2" -v tol="$3" -v radius="$RING_RADIUS" -v w="$w" -v h="$h" \
      "$PLANE_AWK"'
    function abs_(v) { return v < 0 ? -v : v }
    NF {
      if ($0 ~ /,srgba?\(0,0,0(,1)?\)$/) ink[$1, $2] = 1
      else other++
    }
    END {
      if (other) faults = faults " " other " pixels neither black nor the back colour;"
      n = 0
      for (k in ink) {
        if (k in piece) continue
        n++
        split(k, s, SUBSEP)
        top = 1
        stack[1] = k
        piece[k] = n
        x0[n] = x1[n] = s[1]
        y0[n] = y1[n] = s[2]
        while (top > 0) {
          split(stack[top--], s, SUBSEP)
          if (s[1] < x0[n]) x0[n] = s[1]
          if (s[1] > x1[n]) x1[n] = s[1]
          if (s[2] < y0[n]) y0[n] = s[2]
          if (s[2] > y1[n]) y1[n] = s[2]
          for (dx = -1; dx <= 1; dx++) for (dy = -1; dy <= 1; dy++) {
            q = (s[1] + dx) SUBSEP (s[2] + dy)
            if ((q in ink) && !(q in piece)) { piece[q] = n; stack[++top] = q }
          }
        }
      }
      r = ring_r(radius)
      split(f, c, " ")
      for (i = 1; i <= 3; i++) {
        ex = pixel_x(c[2 * i - 1])
        ey = pixel_y(c[2 * i])
        hit = 0
        for (j = 1; j <= n; j++) {
          cx = (x0[j] + x1[j]) / 2
          cy = (y0[j] + y1[j]) / 2
          if (abs_(cx - ex) <= tol && abs_(cy - ey) <= tol) hit = j
        }
        if (!hit) { faults = faults sprintf(" no ring round point %d (%d,%d);", i, ex, ey); continue }
        if (x1[hit] - x0[hit] != 2 * r || y1[hit] - y0[hit] != 2 * r)
          faults = faults sprintf(" ring %d is %dx%d, not %dx%d;", i, x1[hit] - x0[hit] + 1,
                                  y1[hit] - y0[hit] + 1, 2 * r + 1, 2 * r + 1)
        if (((x0[hit] + r) SUBSEP (y0[hit] + r)) in ink) faults = faults sprintf(" ring %d is filled;", i)
      }
      if (n != 3) faults = faults " " n " pieces of black, not 3;"
      if (faults != "") {
        printf "%s pieces at", faults
        for (j = 1; j <= n && j <= 8; j++) printf " %d..%d,%d..%d", x0[j], x1[j], y0[j], y1[j]
        printf "\n"
      }
    }'
}

# disc_faults FILE: what is wrong with the colour surface in FILE, which should show a disc
# centred on it: three exact colours, and through the centre, along the row and the column, the
# background, one black pixel, the fill, one black pixel and the background again.
disc_faults() {
  local w h x y faults="" got line_geometry
  read -r w h x y <<<"$(inside "$(place "${COLOUR_SURFACE[@]}")")"
  got=$(colours "$1" "${w}x${h}+${x}+${y}")
  [ "$(wc -w <<<"$got")" = 3 ] && grep -q "#000000" <<<"$got" || faults+=" colours: $got;"
  for line_geometry in "${w}x1+${x}+$((y + h / 2))" "1x${h}+$((x + w / 2))+${y}"; do
    got=$(convert "$1" -crop "$line_geometry" +repage -depth 8 txt:- | awk '
      NR > 1 { if ($3 != last) { if (n) printf "%s%s", sep, runs; sep = " "; runs = $3 "x"; n = 0 }
               last = $3; n++; runs = $3 "x" n }
      END { printf "%s%s\n", sep, runs }')
    awk '{ exit !(NF == 5 && $2 == "#000000x1" && $4 == "#000000x1" && $1 ~ /^#/ &&
                  substr($1, 1, 7) == substr($5, 1, 7) && substr($3, 1, 7) != substr($1, 1, 7)) }' \
      <<<"$got" || faults+=" through the centre ($line_geometry): $got;"
  done
  echo "$faults"
}

# tap WINDOW X Y [BUTTON]: clicks device pixel X,Y of the window. The pointer's units are the
# screen's device pixels at any scale: the layout always spans the whole screen.
tap() {
  local wx wy
  read -r wx wy _ < <(window_facts "$1")
  pointer move $(($(dev "$wx") + $2)) $(($(dev "$wy") + $3)) &&
    pointer press "${4:-1}" && pointer release "${4:-1}"
  # Away from both windows at any scale, so that no hover highlight shows.
  pointer move $((SCREEN_SIZE[0] - 10)) $((SCREEN_SIZE[1] - 10))
}

# titled TITLE: the id of the program's visible window titled TITLE. A window may be made anew
# on the screen when the scale changes, under a new id.
titled() { views ".pid == $(<"$work/main.pid") and .visible and .name == \"$1\"" | jq -r .id; }

# awaited TITLE FILE CHECK: screenshots of the window titled TITLE into FILE, each once the
# window has settled, until `CHECK FILE` finds no fault or five tries have passed; prints the
# faults last found. A change of scale shows at once, as the compositor scales the picture the
# window had; the window's own answer to it follows.
awaited() {
  local file=$2 check=$3 faults="no screenshot" i win
  for ((i = 0; i < 5; i++)); do
    ((i == 0)) || sleep 1
    win=$(titled "$1")
    if [ -z "$win" ] || ! shoot "$win" "$file"; then continue; fi
    # Without the alpha channel a capture has when the window reaches beyond the screen.
    convert "$file" -alpha off "$file"
    faults=$("$check" "$file")
    [ -z "$faults" ] && break
  done
  echo "$faults"
}

# colour_faults FILE, scaling_faults FILE: what is wrong with either window's drawing surface.
# shellcheck disable=SC2317 # both called through awaited
colour_faults() {
  frame_faults "$1" "$(place "${COLOUR_SURFACE[@]}")" "#808080"
  disc_faults "$1"
}
# shellcheck disable=SC2317
scaling_faults() { ring_faults "$1" "$figure" "$tolerance"; }

e2e_display "${SCREEN_SIZE[0]}x${SCREEN_SIZE[1]}"

# ---------------------------------------------------------------------------------------------
# Both windows open at scale 1: a disc of a red mix on the colour window, the figure's rings on
# the scaling window.

open_window "" main
colour=$opened
[ -n "$colour" ] || finish
drag "$colour" 155 368 189 368
drag "$colour" 64 396 64 406
click "$colour" "${FORM2_BUTTON[@]}"
if found=$(find_windows main 2); then
  scaling=$(grep -vx "$colour" <<<"$found")
  pass "Form2 opens the scaling window"
else
  fail "Form2 opens the scaling window" "$found"
  finish
fi
click "$scaling" "${PLOT_BUTTON[@]}"

# ---------------------------------------------------------------------------------------------
# The scale changes under both windows. (Fractional scales are left out: sway gives the program
# the next whole scale and shrinks its picture, so no pixel there is exact.) The figure is
# enlarged about one of its points at each scale; until then it is placed exactly, later within
# a pixel, as the program's single precision may tip a point at a pixel's edge.

figure=$LOADED_FIGURE
tolerance=0
for step in 1 2 1 3; do
  user swaymsg -q output HEADLESS-1 scale "$step"
  density "$step"
  at="at scale $step:"
  unsteady_rects=("$(dev 360),$(dev 384) $(($(dev 569) - 1)),$(($(dev 441) - 1))"
    "$(dev 472),$(dev 472) $(($(dev 553) - 1)),$(($(dev 505) - 1))")
  shot="$work/scale-$step"

  awaited Zumel "$shot-colour.png" colour_faults >/dev/null
  judge "$at the colour surface's frame is $line device pixels on every side" \
    "$(frame_faults "$shot-colour.png" "$(place "${COLOUR_SURFACE[@]}")" "#808080")"
  judge "$at the disc drawn before in exact colours, its outline one device pixel" \
    "$(disc_faults "$shot-colour.png")"
  judge "$at the rings drawn before, each one device pixel wide, where the plane says" \
    "$(awaited Zedizer "$shot-rings.png" scaling_faults)"
  scaling=$(titled Zedizer)
  [ -n "$scaling" ] || continue
  sizes=""
  for title in Zumel Zedizer; do
    read -r _ _ w h _ < <(window_facts "$(titled $title)")
    sizes+="$title ${w}x$h "
  done
  judge "$at both windows keep their size" \
    "$([ "$sizes" = "Zumel 599x537 Zedizer 324x368 " ] || echo "$sizes")"

  # Plot clears the surface and draws the figure again, at the density of the moment; the focus
  # goes to the button, off the surface's frame.
  tap "$scaling" "$(dev "${PLOT_BUTTON[0]}")" "$(dev "${PLOT_BUTTON[1]}")"
  judge "$at Plot draws the rings again where the plane says" \
    "$(awaited Zedizer "$shot-plot.png" scaling_faults)"
  judge "$at the scaling surface's frame is $line device pixels on every side" \
    "$(frame_faults "$shot-plot.png" "$(place "${SCALING_SURFACE[@]}")" "#808080")"

  # A click on the first ring's centre enlarges the figure about that point: that ring stays.
  read -r w h x y <<<"$(inside "$(place "${SCALING_SURFACE[@]}")")"
  read -r px py <<<"$(point_pixel "$figure" 1 "$w" "$h")"
  tap "$scaling" $((x + px)) $((y + py))
  figure=$(scaled "$figure" "$px" "$py" "$w" "$h")
  tolerance=1
  wait_change "$scaling" "$shot-clicked.png" "$shot-plot.png" "${w}x${h}+${x}+${y}"
  judge "$at a click on the first ring's centre enlarges the figure by 1.2 about it" \
    "$(awaited Zedizer "$shot-clicked.png" scaling_faults)"
done
expect_quiet "nothing on stderr" main
finish
