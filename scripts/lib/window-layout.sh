# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that drive the program's windows from outside (end-to-end tests,
# benchmarks, screenshots): where the windows' controls lie, where the pointer rests between
# actions, and the scaling window's figure as it opens; with the arithmetic that takes them to a
# screen's device pixels. Sourced once: its facts are read-only.
#
# Places are "LEFT TOP WIDTH HEIGHT" (a bar's "LEFT TOP LENGTH THICKNESS"), points "X Y", in
# pixels of the window's inner area at the standard density (twips / 15). A framed control's
# place holds its one-pixel frame. No window manager runs on X11, and sway is told to place every
# window so, so both windows stand at the screen's corner and the scaling window, the newer one,
# covers part of the colour window; the colour window's buttons lie outside it.

# shellcheck disable=SC2034 # read by the sourcing scripts
{
  # The colour window: its inner area (WIDTH HEIGHT) and its controls.
  readonly -a COLOUR_WINDOW=(599 537)
  readonly -a RED_BAR=(128 352 97 33) GREEN_BAR=(128 392 97 33) BLUE_BAR=(128 432 97 33)
  readonly -a SIZE_BAR=(48 336 121 33)
  readonly -a RED_LABEL=(232 352 57 25) GREEN_LABEL=(232 392 57 25) BLUE_LABEL=(232 432 57 25)
  readonly -a SIZE_LABEL=(32 472 57 25) CLOCK_LABEL=(360 384 209 57)
  readonly -a COLOUR_SURFACE=(16 8 313 297)
  readonly -a ROUND_SWATCH=(464 112 49 49) SQUARE_SWATCH=(464 208 57 57)
  readonly -a END_BUTTON_PLACE=(472 472 81 33) FORM2_BUTTON_PLACE=(232 480 57 25)
  # Where each thumb's middle stands when the colour window opens: the level bars' at level 0,
  # the size bar's at size 50.
  readonly -a RED_THUMB=(155 368) GREEN_THUMB=(155 408) BLUE_THUMB=(155 448) SIZE_THUMB=(64 396)

  # The scaling window: its inner area (WIDTH HEIGHT) and its controls.
  readonly -a SCALING_WINDOW=(324 368)
  readonly -a SCALING_SURFACE=(16 32 273 249)
  readonly -a PLOT_BUTTON_PLACE=(40 288 73 33) MOVE_BUTTON_PLACE=(136 288 65 33)
  readonly -a PAUSE_BUTTON_PLACE=(232 288 57 33)
  readonly -a PERIOD_BAR=(136 336 73 17)
  # Its points after the load step, "X1 Y1 X2 Y2 X3 Y3" on the surface's plane, which runs from
  # -20 to 20 left to right and from 20 to -20 top to bottom.
  readonly LOADED_FIGURE="2 5 -2 5 -2 -5"

  # Where the pointer rests between actions, in screen pixels: on the root window, away from the
  # program's windows, so that no hover highlight shows in a screenshot.
  readonly PARK_X=1270 PARK_Y=1020
}

# middle LEFT TOP WIDTH HEIGHT: the place's middle pixel, "X Y".
middle() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }

# The buttons' middles, where a click on them lands, and the swatches', where their colour is read.
# shellcheck disable=SC2034 # read by the sourcing scripts
{
  read -r -a ROUND_SWATCH_MIDDLE <<<"$(middle "${ROUND_SWATCH[@]}")"
  read -r -a SQUARE_SWATCH_MIDDLE <<<"$(middle "${SQUARE_SWATCH[@]}")"
  read -r -a END_BUTTON <<<"$(middle "${END_BUTTON_PLACE[@]}")"
  read -r -a FORM2_BUTTON <<<"$(middle "${FORM2_BUTTON_PLACE[@]}")"
  read -r -a PLOT_BUTTON <<<"$(middle "${PLOT_BUTTON_PLACE[@]}")"
  read -r -a MOVE_BUTTON <<<"$(middle "${MOVE_BUTTON_PLACE[@]}")"
  read -r -a PAUSE_BUTTON <<<"$(middle "${PAUSE_BUTTON_PLACE[@]}")"
  readonly ROUND_SWATCH_MIDDLE SQUARE_SWATCH_MIDDLE
  readonly END_BUTTON FORM2_BUTTON PLOT_BUTTON MOVE_BUTTON PAUSE_BUTTON
}

# ---------------------------------------------------------------------------------------------
# On the device's pixels: at `scale` device pixels per pixel (1 unless the sourcing script sets
# it), as Qt lays out a window scaled by QT_SCALE_FACTOR or by the screen.

# dev N: a position or length N in standard pixels on the device: the nearest pixel boundary,
# halves up, as Qt puts the edges of what it fills.
dev() { awk -v n="$1" -v s="${scale:-1}" 'BEGIN { printf "%d", int(n * s + 0.5) }'; }

# place LEFT TOP WIDTH HEIGHT: the device pixels of a control's place, as "W H X Y".
place() {
  local x0 y0 x1 y1
  x0=$(dev "$1") y0=$(dev "$2") x1=$(dev $(($1 + $3))) y1=$(dev $(($2 + $4)))
  echo "$((x1 - x0)) $((y1 - y0)) $x0 $y0"
}

# corners LEFT TOP WIDTH HEIGHT: the device pixels of a control's place as its first and last
# pixel, "X0,Y0 X1,Y1", the way ImageMagick draws a rectangle.
corners() {
  local w h x y
  read -r w h x y <<<"$(place "$@")"
  echo "$x,$y $((x + w - 1)),$((y + h - 1))"
}

# geometry "W H X Y": as ImageMagick's WxH+X+Y.
geometry() {
  local w h x y
  read -r w h x y <<<"$1"
  echo "${w}x${h}+${x}+${y}"
}

# crop LEFT TOP WIDTH HEIGHT: the device pixels of a control's place as ImageMagick's WxH+X+Y.
crop() { geometry "$(place "$@")"; }

# clock_driven: the corners of the controls that change with the clock every second, the clock
# label and the End button, one a line; left out when screenshots are compared.
clock_driven() {
  corners "${CLOCK_LABEL[@]}"
  corners "${END_BUTTON_PLACE[@]}"
}

# click_scaled WINDOW X Y [BUTTON]: a click at X,Y in standard pixels, made on the device's pixels
# with the sourcing script's click.
click_scaled() { click "$1" "$(dev "$2")" "$(dev "$3")" "${@:4}"; }

# drag_thumb WINDOW THUMB_X THUMB_Y DX DY: a drag of the thumb at THUMB_X,THUMB_Y by DX,DY, in
# standard pixels, made on the device's pixels with the sourcing script's drag.
drag_thumb() {
  drag "$1" "$(dev "$2")" "$(dev "$3")" "$(dev $(($2 + $4)))" "$(dev $(($3 + $5)))"
}
