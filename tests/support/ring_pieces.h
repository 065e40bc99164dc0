// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Reads the scaling surface's rings at any density as pieces of ink: on a screen of d device
// pixels per pixel a ring is an outline 2r + 1 device pixels across, r = RingRadius(inner width),
// with its centre in the back colour. A ring drawn at another density and scaled shows as a
// piece of the wrong size; a ring cut up, as more pieces; a filled one, with ink at its centre.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace oracle {

// One 8-connected piece of ink, in inner-area device pixels.
struct InkPiece {
  QRect bounds;  // the smallest rectangle holding it
  bool hollow;   // whether the middle of `bounds` is not ink
};

// What the surface shows at any density.
struct PieceReading {
  int inner_width = 0;
  // In the order of their first pixels, row by row.
  QList<InkPiece> pieces;
  // Pixels that are neither ink nor back colour; pixels beyond the picture count among them.
  int others = 0;

  // What differs from one whole ring about each of `centres` (inner-area device pixels) and
  // nothing else, a piece's centre allowed `tolerance` pixels off; empty when they agree.
  QString FaultsAgainst(const QList<QPoint>& centres, int tolerance) const;
};

// Reads the inner area `inner` (device pixels of `picture`) of the scaling surface.
PieceReading ReadPieces(const QImage& picture, const QRect& inner);

}  // namespace oracle
