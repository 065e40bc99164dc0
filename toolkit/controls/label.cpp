// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/label.h"

#include <QPainter>

#include "toolkit/controls/window.h"
#include "toolkit/painting/colours.h"

namespace toolkit {

namespace {

// The caption's lines: on each, as many of its space-separated words as fit `width`.
QStringList LinesAtSpaces(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (const QString& word : text.split(u' ')) {
    const QString longer = lines.isEmpty() ? QString() : lines.last() + u' ' + word;
    if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= width) {
      lines.last() = longer;
    } else {
      lines << word;
    }
  }
  return lines;
}

}  // namespace

LabelWidget::LabelWidget(Window* parent, const char* name, const QString& caption,
                         const Place& place)
    : QLabel(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelWidget::SetBorder(bool single) {
  border_ = single;
  setContentsMargins(single ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  // Qt's own word wrap also breaks between ideographs, inside a Japanese time for one; the lines
  // are made here instead.
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, int(alignment()),
                   LinesAtSpaces(text(), fontMetrics(), area.width()).join(u'\n'));
  if (!border_) return;
  painter.setPen(ToQColor(kFrameColour));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::SetCaption(const QString& caption) {
  if (caption != label_->text()) label_->setText(caption);
}

void Label::SetColours(RgbColor back, RgbColor text) {
  QPalette p = label_->palette();
  p.setColor(QPalette::Window, ToQColor(back));
  p.setColor(QPalette::WindowText, ToQColor(text));
  label_->setPalette(p);
  label_->setAutoFillBackground(true);
}

void Label::SetAlignment(Alignment alignment) {
  label_->setAlignment((alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                       Qt::AlignTop);
}

}  // namespace toolkit
