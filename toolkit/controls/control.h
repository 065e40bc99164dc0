// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace toolkit {

class Window;

// What every control on a window offers, whatever its kind. A control is a handle that its
// window holds by value: it offers the operations the windows use, under their names, and does
// their Qt work on its widget. The widget belongs to the window and is deleted with it, so a
// handle is used only while its window lives, as the window's own members are.
//
// Each control is one header and one source file: its widget, which paints, reacts to the user
// and keeps what it shows, then its handle. An operation is described once, on the handle, which
// does it through Qt itself, or passes it to the widget when the widget keeps what it changes.
class Control {
 public:
  // What a screen reader calls a control that has no caption of its own.
  void SetAccessibleName(const QString& name);
  // What a screen reader adds after the name, when the name alone does not say what it does.
  void SetAccessibleDescription(const QString& description);
  void SetFont(const QFont& font);

 protected:
  explicit Control(QWidget* widget) : widget_(widget) {}

 private:
  friend class Window;  // sets the order in which its controls take the keyboard focus

  QWidget* widget_;
};

}  // namespace toolkit
