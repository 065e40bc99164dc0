// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/shape.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "toolkit/controls/window.h"
#include "toolkit/painting/colours.h"
#include "toolkit/painting/device_pixels.h"

namespace toolkit {

ShapeWidget::ShapeWidget(Window* parent, const char* name, ShapeKind kind, const Place& place,
                         RgbColor back)
    : QWidget(parent), kind_(kind), back_(back) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
}

void ShapeWidget::SetBackColour(RgbColor colour) {
  if (colour == back_) return;
  back_ = colour;
  look_ = QImage();
  update();

  announcer_->Changed(this);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QTransform to_device = painter.deviceTransform();
  const QRect area = DevicePixels(to_device, rect());
  const int line = LineWidth(to_device.m11());
  if (look_.size() != area.size() || look_line_ != line) {
    look_ = Picture(area.size(), line);
    look_line_ = line;
  }
  // One picture pixel to one device pixel: nothing is scaled, so nothing blurs or steps.
  painter.setWorldTransform(to_device.inverted());
  painter.drawImage(area.topLeft(), look_);
}

QImage ShapeWidget::Picture(QSize size, int line) const {
  QImage look(size, QImage::Format_ARGB32_Premultiplied);
  look.fill(Qt::transparent);
  const QRgb ink = ToQColor(kBlack).rgb();
  const QRgb face = ToQColor(back_).rgb();
  if (kind_ == ShapeKind::Rectangle) {
    look.fill(ink);
    QPainter(&look).fillRect(look.rect().adjusted(line, line, -line, -line), face);
    return look;
  }
  const int side = std::min(size.width(), size.height());
  const int left = (size.width() - side) / 2;
  const int top = (size.height() - side) / 2;
  // Measured in half pixels from the circle's centre to each pixel's centre, in whole numbers:
  // the circle comes out exactly symmetric, its outline as thick on every side.
  const int outer = side * side;
  const int face_side = side - 2 * line;
  const int inner = face_side > 0 ? face_side * face_side : -1;  // a swatch all outline
  for (int y = 0; y < side; ++y) {
    const int dy = 2 * y + 1 - side;
    for (int x = 0; x < side; ++x) {
      const int dx = 2 * x + 1 - side;
      const int distance = dx * dx + dy * dy;
      if (distance <= outer) look.setPixel(left + x, top + y, distance <= inner ? face : ink);
    }
  }
  return look;
}

RgbColor DefaultSwatchColour() {
  return ToRgbColor(QGuiApplication::palette().color(QPalette::Base));
}

}  // namespace toolkit
