# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that drive the program's scroll bars from screenshots (end-to-end tests,
# benchmarks). Needs ImageMagick's convert.

# thumb_centre FILE LEFT TOP LENGTH THICKNESS ORIENTATION: where a scroll bar's thumb is, along
# the bar, in window pixels. The thumb is the bright part between the two arrow buttons (14
# pixels each); the line sampled runs 8 pixels inside the bar, clear of the arrow glyphs and of
# the focus frame's long sides.
thumb_centre() {
  local file=$1 left=$2 top=$3 length=$4 orientation=$6 geometry start
  if [ "$orientation" = horizontal ]; then
    geometry="${length}x1+${left}+$((top + 8))"
    start=$left
  else
    geometry="1x${length}+$((left + 8))+${top}"
    start=$top
  fi
  convert "$file" -crop "$geometry" +repage -depth 8 txt:- | awk -v length_="$length" \
    -v start="$start" -v orientation="$orientation" '
    NR > 1 {
      split($1, at, /[,:]/)
      i = orientation == "horizontal" ? at[1] : at[2]
      if (i < 14 || i >= length_ - 14) next
      v = $2
      gsub(/[()]/, "", v)
      split(v, c, ",")
      if (c[1] >= 240 && c[2] >= 240 && c[3] >= 240) { sum += i; n++ }
    }
    END { if (n > 0) printf "%d\n", start + sum / n + 0.5 }'
}
