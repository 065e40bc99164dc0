// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/accessibility/drawing_record.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "toolkit/painting/colours.h"

namespace toolkit {

namespace {

QString Translate(const char* text, const char* comment = nullptr) {
  return QCoreApplication::translate("toolkit", text, comment);
}

// Short enough to read out, and every digit a float holds.
QString Number(float value) {
  // -0 reads as plain 0.
  return QString::number(value == 0.0f ? 0.0 : double(value), 'g', 7);
}

// The sentence for a run of circles that look alike: %1 their centres, %2 their radius, then the
// fill colour and the outline colour, each only when it is told.
const char* CirclesSentence(bool several, bool filled, bool outlined) {
  if (several) {
    if (filled && outlined) {
      return QT_TRANSLATE_NOOP("toolkit",
                               "Circles at %1, radius %2, filled with %3, outlined in %4.");
    }
    if (filled) return QT_TRANSLATE_NOOP("toolkit", "Circles at %1, radius %2, filled with %3.");
    if (outlined) return QT_TRANSLATE_NOOP("toolkit", "Circles at %1, radius %2, outlined in %3.");
    return QT_TRANSLATE_NOOP("toolkit", "Circles at %1, radius %2.");
  }
  if (filled && outlined) {
    return QT_TRANSLATE_NOOP("toolkit", "Circle at %1, radius %2, filled with %3, outlined in %4.");
  }
  if (filled) return QT_TRANSLATE_NOOP("toolkit", "Circle at %1, radius %2, filled with %3.");
  if (outlined) return QT_TRANSLATE_NOOP("toolkit", "Circle at %1, radius %2, outlined in %3.");
  return QT_TRANSLATE_NOOP("toolkit", "Circle at %1, radius %2.");
}

}  // namespace

QString DescribeColour(RgbColor colour) {
  return Translate("red %1, green %2, blue %3")
      .arg(RedOf(colour))
      .arg(GreenOf(colour))
      .arg(BlueOf(colour));
}

void DrawingRecord::Clear(RgbColor back) {
  back_ = back;
  circles_.clear();  // keeps its capacity, so replotting allocates nothing
  left_out_ = 0;
}

void DrawingRecord::AddCircle(float x, float y, float radius, RgbColor outline,
                              std::optional<RgbColor> fill) {
  // Such a circle draws nothing, whatever the surface made of it.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return;
  if (circles_.size() >= kMostCircles) {
    ++left_out_;
    return;
  }
  // A negative radius draws the same circle as its size.
  circles_.push_back({x, y, std::fabs(radius), outline, fill});
}

QString DrawingRecord::Describe() const {
  // Whole sentences, one after another.
  QStringList sentences{Translate("Background %1.").arg(DescribeColour(back_))};
  if (circles_.empty()) sentences << Translate("Nothing drawn.");

  const auto same_look = [](const Circle& a, const Circle& b) {
    return a.radius == b.radius && a.outline == b.outline && a.fill == b.fill;
  };
  for (std::size_t first = 0; first < circles_.size();) {
    std::size_t end = first + 1;
    while (end < circles_.size() && same_look(circles_[first], circles_[end])) ++end;
    QStringList centres;
    for (std::size_t i = first; i < end; ++i) {
      centres << Translate("(%1, %2)", "a circle's centre")
                     .arg(Number(circles_[i].x), Number(circles_[i].y));
    }
    const Circle& look = circles_[first];
    const bool outlined = look.outline != kBlack;
    QString sentence = Translate(CirclesSentence(end - first > 1, look.fill.has_value(), outlined))
                           .arg(centres.join(Translate(", ", "between the centres of circles")),
                                Number(look.radius));
    if (look.fill) sentence = sentence.arg(DescribeColour(*look.fill));
    if (outlined) sentence = sentence.arg(DescribeColour(look.outline));
    sentences << sentence;
    first = end;
  }
  if (left_out_ == 1) sentences << Translate("And 1 more circle.");
  if (left_out_ > 1) sentences << Translate("And %1 more circles.").arg(left_out_);
  return sentences.join(u' ');
}

}  // namespace toolkit
