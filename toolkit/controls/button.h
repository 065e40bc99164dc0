// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>

#include "common/rgb_color.h"
#include "toolkit/controls/control.h"
#include "toolkit/painting/caption_lines.h"
#include "toolkit/painting/twips.h"

namespace toolkit {

// A push button that paints its own back colour, so a colour set on it shows exactly on every
// pixel of its face, focused, held down or not. Space, Enter and Return press it when it has the
// focus.
class ButtonWidget : public QAbstractButton {
  Q_OBJECT

 public:
  ButtonWidget(Window* parent, const char* name, const QString& caption, const Place& place);

  void SetBackColour(RgbColor colour);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  RgbColor back_;
  CaptionLines caption_;
};

// A push button in graphical style: a caption, a back colour that may change at any time, and
// Click.
class Button : public Control {
 public:
  Button(Window* window, const char* name, const QString& caption, const Place& place)
      : Button(new ButtonWidget(window, name, caption, place)) {}

  void SetBackColour(RgbColor colour) { button_->SetBackColour(colour); }

  // Runs window->handler() on each Click.
  template <typename W>
  void OnClick(W* window, void (W::*handler)()) {
    QObject::connect(button_, &ButtonWidget::clicked, window, handler);
  }

 private:
  explicit Button(ButtonWidget* button) : Control(button), button_(button) {}

  ButtonWidget* button_;  // owned by the window
};

}  // namespace toolkit
