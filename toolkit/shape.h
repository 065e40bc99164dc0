// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common/rgb_color.h"
#include "toolkit/control.h"
#include "toolkit/shape_widget.h"

namespace toolkit {

// A shape swatch: an opaque rectangle or circle whose back colour may change.
class Shape : public Control {
 public:
  Shape(Window* window, const char* name, ShapeKind kind, const Place& place, RgbColor back);

  void SetBackColour(RgbColor colour);

 private:
  explicit Shape(ShapeWidget* shape) : Control(shape), shape_(shape) {}

  ShapeWidget* shape_;
};

}  // namespace toolkit
