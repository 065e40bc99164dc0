// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common/rgb_color.h"
#include "toolkit/control.h"
#include "toolkit/picture_box_widget.h"

namespace toolkit {

// A drawing surface with its own user coordinates, whose drawing persists until Cls.
class PictureBox : public Control {
 public:
  PictureBox(Window* window, const char* name, const Place& place, RgbColor back);

  // From now on the inner area's left edge is x1, top y1, right x2 and bottom y2.
  void Scale(float x1, float y1, float x2, float y2);
  void Cls();
  void SetBackColour(RgbColor colour);
  void SetFillColour(RgbColor colour);
  void SetFillStyle(FillStyle style);
  // A circle outlined in `colour`, filled when the fill style is solid.
  void Circle(float x, float y, float radius, RgbColor colour);
  // The same, outlined in the foreground colour.
  void Circle(float x, float y, float radius);

  // Runs window->handler(button, shift, x, y) on each MouseDown, x and y in user units.
  template <typename W>
  void OnMouseDown(W* window, void (W::*handler)(int button, int shift, float x, float y)) {
    QObject::connect(box_, &PictureBoxWidget::MouseDown, window, handler);
  }

 private:
  explicit PictureBox(PictureBoxWidget* box) : Control(box), box_(box) {}

  PictureBoxWidget* box_;
};

}  // namespace toolkit
