// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common/rgb_color.h"
#include "toolkit/button_widget.h"
#include "toolkit/control.h"

namespace toolkit {

// A push button in graphical style: a caption, a back colour that may change at any time, and
// Click.
class Button : public Control {
 public:
  Button(Window* window, const char* name, const QString& caption, const Place& place);

  void SetBackColour(RgbColor colour);

  // Runs window->handler() on each Click.
  template <typename W>
  void OnClick(W* window, void (W::*handler)()) {
    QObject::connect(button_, &ButtonWidget::clicked, window, handler);
  }

 private:
  explicit Button(ButtonWidget* button) : Control(button), button_(button) {}

  ButtonWidget* button_;
};

}  // namespace toolkit
