// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <cstdlib>

#include "app/desktop_session.h"
#include "app/display_probe.h"
#include "app/ending_signals.h"
#include "app/identity.h"
#include "app/teardown_watchdog.h"
#include "colour_window/form1.h"
#include "scaling_window/figure.h"
#include "toolkit/application.h"

namespace {

int RunProgram(app::EndingSignals& ending_signals) {
  const app::DesktopSession session;
  app::DisplayProbe display;
  if (!display.Reached()) {
    std::fprintf(stderr, "%s\n", display.Failure().c_str());
    return 1;
  }
  // The scaling window's variables last as long as the program, beyond any one window.
  Figure scaling_figure;
  // Made before the application, so that it watches the application's teardown to the end.
  app::TeardownWatchdog teardown_watchdog([&ending_signals](int status) {
    ending_signals.PassOn();  // a signal that ended the event loop ends the process too
    std::fflush(nullptr);
    std::_Exit(status);
  });
  toolkit::Application application(app::Identity());
  display.Release();
  ending_signals.EndProgramOnArrival();
  QPointer<Form1> colour_window;
  toolkit::Show(colour_window, scaling_figure);  // creates, loads and shows it
  const int status = application.Run();
  teardown_watchdog.Watch(status);
  return status;
}

}  // namespace

// The program takes no arguments: none are read, and none reach the toolkit.
int main() {
  app::EndingSignals ending_signals;
  const int status = RunProgram(ending_signals);
  // After the session's own clean-up, so that a signal leaves nothing behind.
  ending_signals.PassOn();
  return status;
}
