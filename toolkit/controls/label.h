// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

#include "common/rgb_color.h"
#include "toolkit/controls/control.h"
#include "toolkit/painting/twips.h"

namespace toolkit {

// A caption with an optional one-pixel border. Text wider than the label breaks into lines at
// ordinary spaces only, never inside a word, whatever its script: a caption keeps a part whole by
// joining it with no-break spaces.
class LabelWidget : public QLabel {
  Q_OBJECT

 public:
  LabelWidget(Window* parent, const char* name, const QString& caption, const Place& place);

  void SetBorder(bool single);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool border_ = false;
};

// How a label places its text across its width; the text always starts at its top.
enum class Alignment { Left, Centre };

// A label: a caption with its back and text colours, an optional border and an alignment.
class Label : public Control {
 public:
  Label(Window* window, const char* name, const QString& caption, const Place& place)
      : Label(new LabelWidget(window, name, caption, place)) {}

  void SetCaption(const QString& caption);
  void SetColours(RgbColor back, RgbColor text);
  void SetBorder(bool single) { label_->SetBorder(single); }
  void SetAlignment(Alignment alignment);

 private:
  explicit Label(LabelWidget* label) : Control(label), label_(label) {}

  LabelWidget* label_;  // owned by the window
};

}  // namespace toolkit
