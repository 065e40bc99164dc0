// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"

#include <QTest>

#include "toolkit/controls/timer.h"

namespace harness {

bool ColourWindow::Open() {
  clock_ = std::make_shared<ClockReading>();
  auto* form = new Form1(scaling_figure_, std::make_unique<FakeClock>(clock_));
  window_ = form;
  // Stopped at once, so a slow machine cannot slip a real tick into a test.
  auto* timer = form->findChild<toolkit::TimerObject*>(controls::kClockTimer);
  if (!timer) return false;
  original_tick_ms_ = timer->Interval();
  timer->SetInterval(0);
  form->Form_Load();
  form->show();
  form->activateWindow();
  return QTest::qWaitForWindowExposed(form) && QTest::qWaitForWindowActive(form);
}

void ColourWindow::Close() {
  delete window_;  // QPointer: null when the window already deleted itself
}

}  // namespace harness
