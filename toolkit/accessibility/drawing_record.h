// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "common/rgb_color.h"

namespace toolkit {

// Words for a colour as its three levels: "red 10, green 0, blue 0".
QString DescribeColour(RgbColor colour);

// What a drawing surface has drawn since it was last cleared, in its own user units, so that a
// screen reader can be told in words. Recording only stores numbers (the animation replots every
// few milliseconds); the words are built when someone asks for them.
class DrawingRecord {
 public:
  explicit DrawingRecord(RgbColor back = 0) : back_(back) {}

  // Circles beyond this many are counted but not kept: no one listens to a longer list.
  static constexpr std::size_t kMostCircles = 50;

  // Everything drawn is gone; the surface shows `back`.
  void Clear(RgbColor back);
  // A circle that was drawn, with its outline colour and its fill when it has one. One whose
  // numbers are not all finite draws nothing and is not recorded.
  void AddCircle(float x, float y, float radius, RgbColor outline, std::optional<RgbColor> fill);

  // For example "Background red 245, green 255, blue 255. Circle at (0, 0), radius 50, filled
  // with red 10, green 0, blue 0." Consecutive circles of the same size and colours share one
  // sentence; a black outline, the usual ink, goes unmentioned.
  QString Describe() const;

 private:
  struct Circle {
    float x;
    float y;
    float radius;
    RgbColor outline;
    std::optional<RgbColor> fill;
  };

  RgbColor back_ = 0;
  std::vector<Circle> circles_;
  std::size_t left_out_ = 0;
};

}  // namespace toolkit
