// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/expected_caption.h"

#include <QPainter>
#include <QWidget>
#include <memory>

#include "tests/support/ring_reader.h"
#include "tests/support/widget_harness.h"

namespace oracle {

namespace {

class JoinedCaption : public QWidget {
 public:
  JoinedCaption(QString text, Qt::Alignment alignment)
      : text_(std::move(text)), alignment_(alignment) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(1, 1, -1, -1), int(alignment_ | Qt::AlignTop), text_);
    painter.setPen(kFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QString text_;
  Qt::Alignment alignment_;
};

}  // namespace

QImage ExpectedCaption(QWidget* label, const QStringList& lines, Qt::Alignment alignment) {
  // A window of its own, so that drawing it leaves the label's window alone.
  auto expected = std::make_unique<JoinedCaption>(lines.join(u'\n'), alignment);
  expected->setScreen(label->screen());
  expected->resize(label->size());
  // Shaped, as a plain label's text is, whatever the label's font prefers.
  QFont shaped = label->font();
  shaped.setStyleStrategy(QFont::PreferDefault);
  expected->setFont(shaped);
  expected->setPalette(label->palette());
  return harness::Shot(expected.get());
}

}  // namespace oracle
