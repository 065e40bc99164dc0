#include <cstdio>

#include "colour_window/form1.h"
#include "toolkit/application.h"
#include "toolkit/desktop_session.h"

// The program takes no arguments: none are read, and none reach the toolkit.
int main() {
  const toolkit::DesktopSession session;
  toolkit::DisplayProbe display;
  if (!display.Reached()) {
    std::fputs(
        "zumel: no display to open a window on; start it from a desktop session, or without one "
        "under a virtual X server: xvfb-run -a zumel\n",
        stderr);
    return 1;
  }
  toolkit::Application application;
  display.Release();
  QPointer<Form1> colour_window;
  toolkit::Show(colour_window);  // creates, loads and shows it
  return application.Run();
}
