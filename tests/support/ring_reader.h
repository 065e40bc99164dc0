// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Reads the scaling surface's rings back from its pixels: one reading of a picture, and what it
// shows compared with the rings a test expects.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include "tests/support/plane.h"

namespace oracle {

// The surface's colours: its back, the rings' ink and its frame.
inline const QColor kSurfaceBack = QColor(255, 224, 192);
inline const QColor kInk = QColor(0, 0, 0);
inline const QColor kFrame = QColor(128, 128, 128);

// A ring 0.2 units in radius is 2 * 0.2 * 271 / 40 = 2.7 pixels across, drawn as 3: its centre
// pixel, which keeps the back colour, with one pixel of ink on each side, its arms.
inline constexpr int kRingArm = 1;

// The ring's radius in whole device pixels on an inner area `inner_width` device pixels across,
// at any density; kRingArm at one device pixel per pixel.
int RingRadius(int inner_width);

// Whether the ring about inner-area pixel `centre` lies wholly inside the inner area.
bool RingWhole(QPoint centre);

// What the surface shows. Points are inner-area pixels.
struct SurfaceReading {
  // The inner area as read; pixels beyond the picture read as transparent black, not as ink.
  QImage inner;
  // Centres of whole rings: a back-coloured pixel whose four arms are ink. Sorted, and a place
  // where several rings coincide counts once.
  QList<QPoint> rings;
  // Pixels that are neither back colour nor an arm of a whole ring.
  QList<QPoint> strays;

  // What differs from the rings about `centres`, or from a blank surface when there are none;
  // empty when they agree. Unlike `rings`, this copes with rings that the edge cuts (a centre
  // may lie just outside the inner area) and with rings that overlap.
  QString MismatchWith(const QList<QPoint>& centres) const;
};

// Reads the surface's inner area from `picture`, where it starts at `inner_origin`: (1, 1) in a
// shot of the surface, inside its frame.
SurfaceReading ReadSurface(const QImage& picture, QPoint inner_origin = QPoint(1, 1));

// Sorts points the way SurfaceReading does, row by row, and drops repeats.
QList<QPoint> Ordered(QList<QPoint> points);

// Whether `rings` can tell these rings apart: all whole, and any two either on one pixel or so
// far apart that no arms meet.
bool RingsSeparate(const QList<QPoint>& centres);

}  // namespace oracle
