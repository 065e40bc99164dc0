// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Where a surface puts a point of its user plane, worked out by the tests on their own: the
// program's own mapping is what they check, so they never borrow it.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace oracle {

// The scaling window's drawing surface at one device pixel per pixel: an inner area of 271 x 247
// pixels inside a one-pixel frame, showing -20..20 on both axes, y upward.
inline const QSize kInnerSize(271, 247);

// A user plane laid over an area of pixels: `left` at the area's left edge, `right` at its right
// edge, `top` at its top edge and `bottom` at its bottom edge.
struct PlaneMap {
  QRect area;
  double left;
  double top;
  double right;
  double bottom;

  // Where plane point `at` falls, in pixels and their fractions.
  QPointF Place(QPointF at) const;
  // The pixel a drawing at plane point `at` lands on: the one the point falls in. It may lie
  // outside the area.
  QPoint Pixel(QPointF at) const;
  // The plane point a click on `pixel` stands for: the pixel's middle.
  QPointF Point(QPoint pixel) const;
};

// The scaling surface's plane over its inner area; `inner` is that area in the pixels of the
// picture at hand (a shot of the surface, a window, a screen, at any density).
PlaneMap ScalingPlane(const QRect& inner = QRect(QPoint(), kInnerSize));
// The colour window's surface, -100..100 on both axes, y upward, over `inner`.
PlaneMap ColourPlane(const QRect& inner);

}  // namespace oracle
