// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/plane.h"

#include <cmath>

namespace oracle {

namespace {

// Where `at` falls from the area's top-left corner, in pixels and their fractions.
QPointF Offset(const PlaneMap& map, QPointF at) {
  return {(at.x() - map.left) * map.area.width() / (map.right - map.left),
          (at.y() - map.top) * map.area.height() / (map.bottom - map.top)};
}

}  // namespace

QPointF PlaneMap::Place(QPointF at) const {
  return QPointF(area.topLeft()) + Offset(*this, at);
}

QPoint PlaneMap::Pixel(QPointF at) const {
  const QPointF offset = Offset(*this, at);
  return area.topLeft() + QPoint(int(std::floor(offset.x())), int(std::floor(offset.y())));
}

QPointF PlaneMap::Point(QPoint pixel) const {
  const QPoint in = pixel - area.topLeft();
  return {left + (in.x() + 0.5) * (right - left) / area.width(),
          top + (in.y() + 0.5) * (bottom - top) / area.height()};
}

PlaneMap ScalingPlane(const QRect& inner) {
  return {inner, -20, 20, 20, -20};
}

PlaneMap ColourPlane(const QRect& inner) {
  return {inner, -100, 100, 100, -100};
}

}  // namespace oracle
