// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common/rgb_color.h"
#include "toolkit/control.h"
#include "toolkit/label_widget.h"

namespace toolkit {

// How a label places its text across its width; the text always starts at its top.
enum class Alignment { Left, Centre };

// A label: a caption with its back and text colours, an optional border and an alignment.
class Label : public Control {
 public:
  Label(Window* window, const char* name, const QString& caption, const Place& place);

  void SetCaption(const QString& caption);
  void SetColours(RgbColor back, RgbColor text);
  void SetBorder(bool single);
  void SetAlignment(Alignment alignment);

 private:
  explicit Label(LabelWidget* label) : Control(label), label_(label) {}

  LabelWidget* label_;
};

}  // namespace toolkit
