// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/button.h"

namespace toolkit {

// Delegates to the private constructor because the base Control and button_ must both receive the
// same newly created widget.
Button::Button(Window* window, const char* name, const QString& caption, const Place& place)
    : Button(new ButtonWidget(window, name, caption, place)) {}

void Button::SetBackColour(RgbColor colour) {
  button_->SetBackColour(colour);
}

}  // namespace toolkit
