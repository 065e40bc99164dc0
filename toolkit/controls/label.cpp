// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/controls/window.h"
#include "toolkit/painting/colours.h"

namespace toolkit {

namespace {

// The caption's lines: on each, as many of its space-separated words as fit `width`; a line
// break in the caption breaks a line too. Qt's own word wrap also breaks between ideographs,
// inside a Japanese time for one; the lines are made here instead.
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
  return lines.join(u'\n').split(u'\n');
}

}  // namespace

LabelWidget::LabelWidget(Window* parent, const char* name, const QString& caption,
                         const Place& place)
    : QWidget(parent), text_(caption) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
}

void LabelWidget::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update(LayOut());
  if (accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void LabelWidget::SetBorder(bool single) {
  border_ = single;
  setContentsMargins(single ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

void LabelWidget::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

CaptionSetting LabelWidget::CurrentSetting() const {
  return CaptionSetting::Of(*this, contentsRect(), alignment_);
}

QRegion LabelWidget::LayOut() {
  const CaptionSetting setting = CurrentSetting();
  const QFontMetrics metrics(setting.font);
  return lines_.Set(LinesAtSpaces(text_, metrics, setting.area.width()), setting) & rect();
}

void LabelWidget::paintEvent(QPaintEvent* event) {
  // A new font, screen or size repaints the whole label; the lines follow it here.
  if (!(lines_.setting() == CurrentSetting())) {
    const QRegion changed = LayOut();
    if (!(changed - event->region()).isEmpty()) update(changed);
  }
  QPainter painter(this);
  if (testAttribute(Qt::WA_OpaquePaintEvent)) painter.fillRect(rect(), palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  lines_.Draw(painter, event->region());
  // A repaint inside the border, such as a clock's next second, leaves the border alone.
  if (!border_ || rect().adjusted(1, 1, -1, -1).contains(event->rect())) return;
  painter.setPen(ToQColor(kFrameColour));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::SetColours(RgbColor back, RgbColor text) {
  QPalette p = label_->palette();
  p.setColor(QPalette::Window, ToQColor(back));
  p.setColor(QPalette::WindowText, ToQColor(text));
  label_->setPalette(p);
  // Filled by its own painter: Qt's automatic fill would begin a painter of its own for it.
  label_->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::SetAlignment(Alignment alignment) {
  label_->SetAlignment((alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                       Qt::AlignTop);
}

}  // namespace toolkit
