#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Finds the program's windows on a screenshot of mutter's screen by the frames Qt draws round
# them: mutter has no server-side decorations and bare mutter no window list, so what the screen
# shows is the only word on where a window stands.
#
#   mutter_frames.py MASK WIDTH HEIGHT SCALE OUTER_WxH...
#
# MASK is the screenshot as one byte a pixel, 255 where the frame's colour is and 0 elsewhere.
# For each outer size asked for (the frame included, in device pixels), prints the places
# "W H X Y" where a whole frame of that size shows: its outer edges (but for the rounded
# corners) and the title bar's last row in the frame's colour from end to end, the close
# control's glyph ending where it does in the title bar. Places with more
# of that colour just outside come last: beside another window's frame, or on a window's back
# of the same grey, a frame one pixel off can look whole too. A frame that another window covers
# in part is not found.

import re
import sys

# The title bar's height and the rounded corners' reach, in pixels at scale 1; and how far left
# of the frame's right edge the close control's glyph ends, its last pixel that is not all
# frame colour (11 device pixels at scale 1, 23 at scale 2, as its edge is smoothed), and the
# band of rows it lies in.
TITLE_BAR = 30
CORNER = 6
CLOSE_END = 11.5
GLYPH_ROWS = (5, 25)


def main():
    path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    # A fractional scale puts the frame's lines between device pixels: each length is taken to
    # the nearest pixel.
    scale = float(sys.argv[4])
    with open(path, "rb") as f:
        mask = f.read()
    if len(mask) != width * height:
        print("mask of %d bytes, not %dx%d" % (len(mask), width, height), file=sys.stderr)
        return 1
    corner, title = round(CORNER * scale), round(TITLE_BAR * scale)

    def row_full(y, x0, x1):
        return 0 <= y < height and mask[y * width + x0:y * width + x1 + 1].count(0) == 0

    def column_full(x, y0, y1):
        return 0 <= x < width and mask[y0 * width + x:y1 * width + x + 1:width].count(0) == 0

    def close_glyph_ends(top, right):
        # Pins the place to the pixel: a frame one pixel off along a row would see the glyph
        # end one pixel nearer or farther.
        # At a fractional scale the glyph's edge falls where Qt's rounding puts it, a pixel
        # either side; the frame's own size, looked for a pixel either side too, then pins it.
        rows = range(top + round(GLYPH_ROWS[0] * scale), top + round(GLYPH_ROWS[1] * scale))
        reach = 0 if scale == int(scale) else 1
        for end in range(right - int(CLOSE_END * scale) - reach,
                         right - int(CLOSE_END * scale) + reach + 1):
            if (not column_full(end, rows.start, rows.stop - 1) and
                    all(column_full(x, rows.start, rows.stop - 1)
                        for x in range(end + 1, right + 1))):
                return True
        return False

    places = []
    for size in sys.argv[5:]:
        w, h = (int(n) for n in size.split("x"))
        run = re.compile(b"\xff{%d,}" % w)
        # The title bar's last row runs whole from edge to edge: the search starts there.
        for top in range(0, height - h + 1):
            row = mask[(top + title - 1) * width:(top + title) * width]
            for found in run.finditer(row):
                for x in range(found.start(), found.end() - w + 1):
                    bottom, right = top + h - 1, x + w - 1
                    if (column_full(x, top + corner, bottom - corner) and
                            column_full(right, top + corner, bottom - corner) and
                            row_full(top, x + corner, right - corner) and
                            row_full(bottom, x + corner, right - corner) and
                            close_glyph_ends(top, right)):
                        closed = [not column_full(x - 1, top + corner, bottom - corner),
                                  not column_full(right + 1, top + corner, bottom - corner),
                                  not row_full(bottom + 1, x + corner, right - corner),
                                  not row_full(top - 1, x + corner, right - corner)]
                        places.append((-sum(closed), w, h, x, top))
    for place in sorted(places):
        print(*place[1:])
    return 0


if __name__ == "__main__":
    sys.exit(main())
