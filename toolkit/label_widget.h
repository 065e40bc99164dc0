// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

#include "common/rgb_color.h"
#include "toolkit/twips.h"

namespace toolkit {

class Window;

// A caption with its own back and text colours and an optional one-pixel border. Text wider
// than the label breaks into lines at ordinary spaces only, never inside a word, whatever its
// script: a caption keeps a part whole by joining it with no-break spaces.
class LabelWidget : public QLabel {
  Q_OBJECT

 public:
  LabelWidget(Window* parent, const char* name, const QString& caption, const Place& place);

  void SetCaption(const QString& caption);
  void SetColours(RgbColor back, RgbColor text);
  void SetBorder(bool single);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool border_ = false;
};

}  // namespace toolkit
