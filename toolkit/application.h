#pragma once

#include <QApplication>

namespace toolkit {

// Whether a window system can be reached. Checked before the toolkit starts, because the
// toolkit aborts with a core dump when it finds none.
bool DisplayAvailable();

// The toolkit's application object. The command line is never handed to it, so no argument can
// change what the program does. Windows still open when it ends are deleted with it.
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
