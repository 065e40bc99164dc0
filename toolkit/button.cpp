#include "toolkit/button.h"

#include <QKeyEvent>
#include <QPainter>

#include "toolkit/colours.h"
#include "toolkit/focus_frame.h"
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

void Button::keyPressEvent(QKeyEvent* event) {
  // Space presses a focused button on its own; Enter and Return press it too.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    QAbstractButton::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) click();
}

void Button::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(r, ToQColor(back_));

  // A raised bevel on the button's outermost pixels that sinks while the button is held down.
  const bool down = isDown();
  painter.setPen(down ? Qt::black : Qt::white);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(down ? Qt::white : Qt::black);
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

  const QRect text_area = down ? r.translated(1, 1) : r;
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(text_area, Qt::AlignCenter, text());

  if (hasFocus()) DrawFocusFrame(painter, r.adjusted(4, 4, -4, -4));
}

}  // namespace toolkit
