// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace toolkit {

class Window;

// What every control on a window offers, whatever its kind. A control is a handle: the widget
// behind it belongs to its window and is deleted with it, so a handle is used only while its
// window lives, as the window's own members are.
class Control {
 public:
  // What a screen reader calls a control that has no caption of its own.
  void SetAccessibleName(const QString& name);
  void SetFont(const QFont& font);

 protected:
  explicit Control(QWidget* widget) : widget_(widget) {}

 private:
  friend class Window;  // sets the order in which its controls take the keyboard focus

  QWidget* widget_;
};

}  // namespace toolkit
