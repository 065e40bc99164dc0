// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>

#include "common/rgb_color.h"
#include "toolkit/twips.h"

namespace toolkit {

class Window;

// A push button that paints its own back colour, so a colour set on it shows exactly on every
// pixel of its face, focused, held down or not. Space, Enter and Return press it when it has the
// focus. Its click is QAbstractButton::clicked.
class ButtonWidget : public QAbstractButton {
  Q_OBJECT

 public:
  ButtonWidget(Window* parent, const char* name, const QString& caption, const Place& place);

  void SetBackColour(RgbColor colour);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  RgbColor back_;
};

}  // namespace toolkit
