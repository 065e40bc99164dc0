#include "toolkit/shape.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "toolkit/colours.h"
#include "toolkit/window.h"

namespace toolkit {

Shape::Shape(Window* parent, const char* name, ShapeKind kind, const Place& place, RgbColor back)
    : QWidget(parent), kind_(kind), back_(back) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
}

void Shape::SetBackColour(RgbColor colour) {
  if (colour == back_) return;
  back_ = colour;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(ToQColor(kBlack));
  painter.setBrush(ToQColor(back_));
  if (kind_ == ShapeKind::Rectangle) {
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  const int side = std::min(width(), height());
  // The outline's pen covers one pixel beyond the rectangle's right and bottom edges.
  painter.drawEllipse((width() - side) / 2, (height() - side) / 2, side - 1, side - 1);
}

RgbColor DefaultSwatchColour() {
  return ToRgbColor(QGuiApplication::palette().color(QPalette::Base));
}

}  // namespace toolkit
