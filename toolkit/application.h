// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

namespace toolkit {

// The toolkit's application object. The command line is never handed to it, so no argument can
// change what the program does. Windows still open when it ends are deleted with it.
// It names the program to the desktop: the application name "zumel", the id of the installed
// desktop entry, and the icon every window shows in task bars and switchers.
class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the event loop until the program ends; returns the exit status.
  int Run();

 private:
  int argc_ = 1;
  char name_[6] = "zumel";
  char* argv_[2] = {name_, nullptr};
  QApplication app_{argc_, argv_};
};

// Ends the program at once: every window disappears and no timer, click or close reaches a
// handler any more. The event loop returns as soon as the current handler does.
void EndProgram();

}  // namespace toolkit
