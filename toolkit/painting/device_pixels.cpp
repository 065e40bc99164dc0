// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/painting/device_pixels.h"

#include <QWidget>
#include <cmath>

namespace toolkit {

namespace {

int ToBoundary(qreal device) {
  // Halves go up below zero as well: -2.5 gives -2, where std::round would give -3.
  return int(std::floor(device + 0.5));
}

}  // namespace

int LineWidth(qreal ratio) {
  // A ratio of 1.5 gives 2 and 1.25 gives 1.
  return std::max(1, ToBoundary(ratio));
}

QRect DevicePixels(const QTransform& to_device, const QRect& area) {
  const QPointF first = to_device.map(QPointF(area.topLeft()));
  const QPointF end = to_device.map(QPointF(area.topLeft() + QPoint(area.width(), area.height())));
  // QRect includes both corners, hence the -1: at ratio 1.5, x 1 and width 1 map to 1.5 and 3,
  // covering pixel 2 alone.
  return QRect(QPoint(ToBoundary(first.x()), ToBoundary(first.y())),
               QPoint(ToBoundary(end.x()) - 1, ToBoundary(end.y()) - 1));
}

QTransform WidgetToDevice(const QWidget* widget, qreal ratio) {
  const QPoint offset = widget->mapTo(widget->window(), QPoint());
  // The offset is in logical pixels and is scaled too.
  return QTransform::fromScale(ratio, ratio).translate(offset.x(), offset.y());
}

}  // namespace toolkit
