#include "toolkit/drawing_record.h"

#include <cmath>

#include "toolkit/colours.h"

namespace toolkit {

namespace {

// Short enough to read out, and every digit a float holds.
QString Number(float value) {
  // -0 reads as plain 0.
  return QString::number(value == 0.0f ? 0.0 : double(value), 'g', 7);
}

}  // namespace

QString DescribeColour(RgbColor colour) {
  return QStringLiteral("red %1, green %2, blue %3")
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
  QString text = QStringLiteral("Background %1.").arg(DescribeColour(back_));
  if (circles_.empty()) return text + QStringLiteral(" Nothing drawn.");

  const auto same_look = [](const Circle& a, const Circle& b) {
    return a.radius == b.radius && a.outline == b.outline && a.fill == b.fill;
  };
  for (std::size_t first = 0; first < circles_.size();) {
    std::size_t end = first + 1;
    while (end < circles_.size() && same_look(circles_[first], circles_[end])) ++end;
    const Circle& look = circles_[first];
    text += end - first == 1 ? QStringLiteral(" Circle at ") : QStringLiteral(" Circles at ");
    for (std::size_t i = first; i < end; ++i) {
      if (i > first) text += QStringLiteral(", ");
      text += QStringLiteral("(%1, %2)").arg(Number(circles_[i].x), Number(circles_[i].y));
    }
    text += QStringLiteral(", radius ") + Number(look.radius);
    if (look.fill) text += QStringLiteral(", filled with ") + DescribeColour(*look.fill);
    if (look.outline != kBlack) {
      text += QStringLiteral(", outlined in ") + DescribeColour(look.outline);
    }
    text += u'.';
    first = end;
  }
  if (left_out_ == 1) text += QStringLiteral(" And 1 more circle.");
  if (left_out_ > 1) text += QStringLiteral(" And %1 more circles.").arg(left_out_);
  return text;
}

}  // namespace toolkit
