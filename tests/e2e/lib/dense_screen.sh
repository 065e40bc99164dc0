# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the end-to-end scripts that look at a dense screen: whether frames are whole device
# pixels thick, and what colours a region shows. Needs harness.sh's colours and same, and
# window-layout.sh's place, dev and geometry; call density first.

# density SCALE: from now on the helpers below, and window-layout.sh's, work at SCALE device
# pixels per pixel; sets line to the device pixels across a one-pixel line, a whole number, as
# the program draws it.
density() {
  scale=$1
  line=$(awk -v s="$scale" 'BEGIN { l = int(s + 0.5); print l < 1 ? 1 : l }')
}

# inside "W H X Y": the place within a frame of $line pixels, as "W H X Y".
inside() {
  local w h x y
  read -r w h x y <<<"$1"
  echo "$((w - 2 * line)) $((h - 2 * line)) $((x + line)) $((y + line))"
}

# frame_faults FILE "W H X Y" HEX: what is wrong with a frame of $line pixels in HEX round the
# place, along the middle of each side: $line pixels of HEX, then another colour.
frame_faults() {
  local file=$1 hex=$3 w h x y faults="" side
  read -r w h x y <<<"$2"
  for side in "${line}x1+$x+$((y + h / 2))" "${line}x1+$((x + w - line))+$((y + h / 2))" \
    "1x${line}+$((x + w / 2))+$y" "1x${line}+$((x + w / 2))+$((y + h - line))"; do
    [ "$(colours "$file" "$side")" = "$hex " ] || faults+=" $side: $(colours "$file" "$side");"
  done
  for side in "1x1+$((x + line))+$((y + h / 2))" "1x1+$((x + w - line - 1))+$((y + h / 2))" \
    "1x1+$((x + w / 2))+$((y + line))" "1x1+$((x + w / 2))+$((y + h - line - 1))"; do
    [ "$(colours "$file" "$side")" != "$hex " ] || faults+=" thicker at $side;"
  done
  echo "$faults"
}

# count_faults FILE GEOMETRY COUNT: what is wrong when the region (WxH+X+Y) should show exactly
# COUNT colours: a blend at an edge shows as one more.
count_faults() {
  local got
  got=$(colours "$1" "$2")
  [ "$(wc -w <<<"$got")" = "$3" ] || echo " colours: $got;"
}

# mirror_faults FILE GEOMETRY: what is wrong when the region (WxH+X+Y) should be the same mirrored
# left to right and top to bottom, as a round swatch drawn at device resolution is.
# shellcheck disable=SC2154 # work comes from harness.sh
mirror_faults() {
  local crop="$work/mirror.png"
  convert "$1" -crop "$2" +repage "$crop"
  convert "$crop" -flop "$work/mirror-flop.png"
  convert "$crop" -flip "$work/mirror-flip.png"
  same "$crop" "$work/mirror-flop.png" || echo -n " not the same mirrored left to right;"
  same "$crop" "$work/mirror-flip.png" || echo -n " not the same mirrored top to bottom;"
}
