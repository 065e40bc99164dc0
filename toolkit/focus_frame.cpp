#include "toolkit/focus_frame.h"

#include <QPainter>

#include "toolkit/device_pixels.h"

namespace toolkit {

namespace {

// Dots `dot` device pixels long across the whole of `side`, a strip along one side of the
// frame, every other one black from the strip's start.
void DrawDots(QPainter& painter, const QRect& side, Qt::Orientation along, int dot) {
  const bool down = along == Qt::Vertical;
  const int length = down ? side.height() : side.width();
  for (int at = 0; at < length; at += 2 * dot) {
    const QRect square = down ? QRect(side.left(), side.top() + at, side.width(), dot)
                              : QRect(side.left() + at, side.top(), dot, side.height());
    painter.fillRect(square & side, Qt::black);
  }
}

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& area) {
  // Drawn on device pixels, each dot a square of whole device pixels: a checkerboard brush
  // scaled by a fractional ratio makes dots of uneven sizes and a line of uneven thickness.
  const QTransform to_device = painter.deviceTransform();
  const QRect frame = DevicePixels(to_device, area);
  const int dot = LineWidth(to_device.m11());
  painter.save();
  painter.setWorldTransform(to_device.inverted());
  DrawDots(painter, QRect(frame.left(), frame.top(), frame.width(), dot), Qt::Horizontal, dot);
  DrawDots(painter, QRect(frame.left(), frame.bottom() - dot + 1, frame.width(), dot),
           Qt::Horizontal, dot);
  DrawDots(painter, QRect(frame.left(), frame.top(), dot, frame.height()), Qt::Vertical, dot);
  DrawDots(painter, QRect(frame.right() - dot + 1, frame.top(), dot, frame.height()), Qt::Vertical,
           dot);
  painter.restore();
}

}  // namespace toolkit
