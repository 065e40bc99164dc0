#include "toolkit/button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include "toolkit/colours.h"
#include "toolkit/window.h"

namespace toolkit {

Button::Button(Window* parent, const char* name, const QString& caption, const Place& place)
    : QAbstractButton(parent), back_(ToRgbColor(palette().color(QPalette::Button))) {
  setObjectName(QString::fromLatin1(name));
  setText(caption);
  setGeometry(place.ToPixels());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Button::SetBackColour(RgbColor colour) {
  if (colour == back_) return;
  back_ = colour;
  update();
}

void Button::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  painter.fillRect(outer, ToQColor(back_));

  // A raised bevel that sinks while the button is held down.
  const bool down = isDown();
  const QColor light = down ? Qt::black : Qt::white;
  const QColor dark = down ? Qt::white : Qt::black;
  const QRect r = outer.adjusted(0, 0, -1, -1);
  painter.setPen(light);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(dark);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  painter.setPen(ToQColor(kFrameColour));
  if (down) {
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
  } else {
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }

  const QRect text_area = down ? outer.translated(1, 1) : outer;
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(text_area, Qt::AlignCenter, text());

  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = outer.adjusted(4, 4, -4, -4);
    option.backgroundColor = ToQColor(back_);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

}  // namespace toolkit
