// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <cstdio>

#include "app/desktop_session.h"
#include "app/display_probe.h"
#include "app/ending_signals.h"
#include "app/identity.h"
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
  toolkit::Application application(app::Identity());
  display.Release();
  ending_signals.EndProgramOnArrival();
  QPointer<Form1> colour_window;
  toolkit::Show(colour_window, scaling_figure);  // creates, loads and shows it
  return application.Run();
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
