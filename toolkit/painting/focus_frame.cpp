// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/painting/focus_frame.h"

#include <QPainter>

#include "toolkit/painting/device_pixels.h"

namespace toolkit {

namespace {

// Dots `dot` device pixels long across the whole of `side`, a strip along one side of the
// frame: the black squares of a checkerboard of `dot`-sized squares laid from `origin`, so that
// on a standard screen every pixel whose coordinates add up to an odd number is black. Only the
// dots that touch `shown` are drawn.
void DrawDots(QPainter& painter, const QRect& side, Qt::Orientation along, int dot, QPoint origin,
              const QRect& shown) {
  const bool down = along == Qt::Vertical;
  const int length = down ? side.height() : side.width();
  const QPoint from = side.topLeft() - origin;  // never left of or above the origin
  const int first = (from.x() / dot + from.y() / dot + 1) % 2;
  for (int at = first * dot; at < length; at += 2 * dot) {
    const QRect square = down ? QRect(side.left(), side.top() + at, side.width(), dot)
                              : QRect(side.left() + at, side.top(), dot, side.height());
    if (square.intersects(shown)) painter.fillRect(square & side, Qt::black);
  }
}

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& area, const QRect& exposed) {
  // Drawn on device pixels, each dot a square of whole device pixels: a checkerboard brush
  // scaled by a fractional ratio makes dots of uneven sizes and a line of uneven thickness.
  const QTransform to_device = painter.deviceTransform();
  const QRect frame = DevicePixels(to_device, area);
  const QPoint origin = DevicePixels(to_device, QRect(0, 0, 1, 1)).topLeft();
  const int dot = LineWidth(to_device.m11());
  // A repaint of a small part, such as an animation's step, skips the frame's hundreds of dots.
  const QRect shown = to_device.mapRect(QRectF(exposed)).toAlignedRect();
  painter.save();
  painter.setWorldTransform(to_device.inverted());
  const auto dots = [&](const QRect& side, Qt::Orientation along) {
    DrawDots(painter, side, along, dot, origin, shown);
  };
  dots(QRect(frame.left(), frame.top(), frame.width(), dot), Qt::Horizontal);
  dots(QRect(frame.left(), frame.bottom() - dot + 1, frame.width(), dot), Qt::Horizontal);
  dots(QRect(frame.left(), frame.top(), dot, frame.height()), Qt::Vertical);
  dots(QRect(frame.right() - dot + 1, frame.top(), dot, frame.height()), Qt::Vertical);
  painter.restore();
}

}  // namespace toolkit
