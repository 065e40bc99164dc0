// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/shape.h"

namespace toolkit {

// Delegates to the private constructor so that one new widget serves both the Control base and
// shape_.
Shape::Shape(Window* window, const char* name, ShapeKind kind, const Place& place, RgbColor back)
    : Shape(new ShapeWidget(window, name, kind, place, back)) {}

void Shape::SetBackColour(RgbColor colour) {
  shape_->SetBackColour(colour);
}

}  // namespace toolkit
