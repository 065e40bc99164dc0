// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/button.h"

#include <QKeyEvent>
#include <QPainter>

#include "toolkit/controls/window.h"
#include "toolkit/painting/colours.h"
#include "toolkit/painting/device_pixels.h"
#include "toolkit/painting/focus_frame.h"

namespace toolkit {

ButtonWidget::ButtonWidget(Window* parent, const char* name, const QString& caption,
                           const Place& place)
    : QAbstractButton(parent), back_(ToRgbColor(palette().color(QPalette::Button))) {
  setObjectName(QString::fromLatin1(name));
  setText(caption);
  setGeometry(place.ToPixels());
  setFocusPolicy(Qt::StrongFocus);
}

bool ButtonWidget::event(QEvent* event) {
  const bool handled = QAbstractButton::event(event);
  // A style's polish may mark a button see-through, for the rounded buttons it draws. This one
  // paints every pixel of its place, so the window need not paint beneath it each time the
  // button changes colour.
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  return handled;
}

void ButtonWidget::SetBackColour(RgbColor colour) {
  if (colour == back_) return;
  back_ = colour;
  update();
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  // Space presses a focused button on its own; Enter and Return press it too.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    QAbstractButton::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) click();
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = rect();
  // The face and its bevel in device pixels, as fills: on any screen the face covers exactly
  // its place and each bevel line is a whole number of device pixels, as thick on every side.
  const QTransform to_device = painter.deviceTransform();
  const QRect face = DevicePixels(to_device, r);
  const int line = LineWidth(to_device.m11());
  painter.save();
  painter.setWorldTransform(to_device.inverted());
  painter.fillRect(face, ToQColor(back_));
  // A raised bevel on the button's outermost pixels that sinks while the button is held down.
  const bool down = isDown();
  const QColor lit = down ? Qt::black : Qt::white;
  const QColor shade = down ? Qt::white : Qt::black;
  const int across = face.width();
  const int high = face.height();
  painter.fillRect(face.left(), face.top(), across, line, lit);
  painter.fillRect(face.left(), face.top(), line, high, lit);
  painter.fillRect(face.left(), face.bottom() - line + 1, across, line, shade);
  painter.fillRect(face.right() - line + 1, face.top(), line, high, shade);
  const QRect inside = face.adjusted(line, line, -line, -line);
  const QColor frame = ToQColor(kFrameColour);
  if (down) {
    painter.fillRect(inside.left(), inside.top(), inside.width(), line, frame);
    painter.fillRect(inside.left(), inside.top(), line, inside.height(), frame);
  } else {
    painter.fillRect(inside.left(), inside.bottom() - line + 1, inside.width(), line, frame);
    painter.fillRect(inside.right() - line + 1, inside.top(), line, inside.height(), frame);
  }
  painter.restore();

  // The caption sinks with the face. Its layout is kept from one paint to the next, so a button
  // recoloured every second does not lay its caption out again each time.
  const QRect text_area = down ? r.translated(1, 1) : r;
  caption_.Set(text().split(u'\n'), CaptionSetting::Of(*this, text_area, Qt::AlignCenter));
  painter.setPen(palette().color(QPalette::ButtonText));
  caption_.Draw(painter, event->region());

  if (hasFocus()) DrawFocusFrame(painter, r.adjusted(4, 4, -4, -4), event->rect());
}

}  // namespace toolkit
