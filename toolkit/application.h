// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QString>

namespace toolkit {

// How the desktop knows a program, which the program hands to its application object.
struct ProgramIdentity {
  // The application name; on X11 a desktop entry's StartupWMClass matches windows by it.
  QString name;
  // The id of the installed desktop entry; a Wayland compositor matches windows to it by this.
  QString desktop_id;
  // The icon every window shows in task bars and switchers.
  QIcon icon;
};

// The toolkit's application object. The command line is never handed to it, so no argument can
// change what the program does. Windows still open when it ends are deleted with it.
class Application {
 public:
  explicit Application(const ProgramIdentity& identity);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the event loop until the program ends; returns the exit status.
  int Run();

 private:
  QByteArray name_;  // the command line's only word
  int argc_ = 1;
  char* argv_[2] = {name_.data(), nullptr};
  QApplication app_{argc_, argv_};
};

// Ends the program at once: every window disappears and no timer, click or close reaches a
// handler any more. The event loop returns as soon as the current handler does.
void EndProgram();

}  // namespace toolkit
