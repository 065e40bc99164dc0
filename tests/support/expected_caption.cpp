// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/expected_caption.h"

#include <QAbstractButton>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "tests/support/ring_reader.h"
#include "tests/support/widget_harness.h"

namespace oracle {

namespace {

// A caption drawn by QPainter::drawText in `area`, on `back`, with or without a one-pixel border.
class DrawnCaption : public QWidget {
 public:
  DrawnCaption(QString text, int flags, QRect area, QColor back, QColor ink, bool border)
      : text_(std::move(text)),
        flags_(flags),
        area_(area),
        back_(back),
        ink_(ink),
        border_(border) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setPen(ink_);
    painter.drawText(area_, flags_, text_);
    if (!border_) return;
    painter.setPen(kFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QString text_;
  int flags_;
  QRect area_;
  QColor back_;
  QColor ink_;
  bool border_;
};

// `caption` drawn in a window of its own, so that drawing it leaves `control`'s window alone: of
// the control's size and font, on its screen and so at its density, grabbed as harness::Shot
// grabs the control.
QImage Grabbed(QWidget* control, std::unique_ptr<DrawnCaption> caption) {
  caption->setScreen(control->screen());
  caption->resize(control->size());
  // Shaped, as a plain label's text is, whatever the control's font prefers.
  QFont shaped = control->font();
  shaped.setStyleStrategy(QFont::PreferDefault);
  caption->setFont(shaped);
  return harness::Shot(caption.get());
}

}  // namespace

QImage ExpectedCaption(QWidget* label, const QStringList& lines, Qt::Alignment alignment) {
  const QPalette& colours = label->palette();
  return Grabbed(label, std::make_unique<DrawnCaption>(
                            lines.join(u'\n'), int(alignment | Qt::AlignTop),
                            label->rect().adjusted(1, 1, -1, -1), colours.color(QPalette::Window),
                            colours.color(QPalette::WindowText), true));
}

QImage ExpectedButtonCaption(QAbstractButton* button, QColor face) {
  const QRect area = button->isDown() ? button->rect().translated(1, 1) : button->rect();
  return Grabbed(
      button, std::make_unique<DrawnCaption>(button->text(), Qt::AlignCenter, area, face,
                                             button->palette().color(QPalette::ButtonText), false));
}

}  // namespace oracle
