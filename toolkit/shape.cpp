#include "toolkit/shape.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "toolkit/accessibility.h"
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
  look_ = QImage();
  update();

  NotifyDescriptionChanged(this);
}

void Shape::paintEvent(QPaintEvent*) {
  if (look_.size() != size()) look_ = Picture();
  // Drawn at the standard density and shown pixel for pixel, each one as a block on a denser
  // screen: the outline keeps its exact colour and stays even on every side.
  QPainter(this).drawImage(rect(), look_);
}

QImage Shape::Picture() const {
  QImage look(size(), QImage::Format_ARGB32_Premultiplied);
  look.fill(Qt::transparent);
  QPainter painter(&look);
  painter.setPen(ToQColor(kBlack));
  painter.setBrush(ToQColor(back_));
  if (kind_ == ShapeKind::Rectangle) {
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    return look;
  }
  const int side = std::min(width(), height());
  // The outline's pen covers one pixel beyond the rectangle's right and bottom edges.
  painter.drawEllipse((width() - side) / 2, (height() - side) / 2, side - 1, side - 1);
  return look;
}

RgbColor DefaultSwatchColour() {
  return ToRgbColor(QGuiApplication::palette().color(QPalette::Base));
}

}  // namespace toolkit
