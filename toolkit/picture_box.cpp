// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/picture_box.h"

namespace toolkit {

// The new widget reaches both Control and box_ through the private constructor, so the calls below
// and the connections OnMouseDown makes concern the same widget.
PictureBox::PictureBox(Window* window, const char* name, const Place& place, RgbColor back)
    : PictureBox(new PictureBoxWidget(window, name, place, back)) {}

void PictureBox::Scale(float x1, float y1, float x2, float y2) {
  box_->Scale(x1, y1, x2, y2);
}

void PictureBox::Cls() {
  box_->Cls();
}

void PictureBox::SetBackColour(RgbColor colour) {
  box_->SetBackColour(colour);
}

void PictureBox::SetFillColour(RgbColor colour) {
  box_->SetFillColour(colour);
}

void PictureBox::SetFillStyle(FillStyle style) {
  box_->SetFillStyle(style);
}

void PictureBox::Circle(float x, float y, float radius, RgbColor colour) {
  box_->Circle(x, y, radius, colour);
}

// Passes no colour on, leaving the widget to supply it: this class adds no drawing state beyond
// box_.
void PictureBox::Circle(float x, float y, float radius) {
  box_->Circle(x, y, radius);
}

}  // namespace toolkit
