// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The scaling window's widget tests: the window opened on a figure of the test's own and its
// surface read back. Where the rings belong is worked out in tests/support.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QScrollBar>

#include "scaling_window/figure.h"
#include "scaling_window/form2.h"
#include "tests/support/controls.h"
#include "tests/support/expected_figure.h"
#include "tests/support/ring_reader.h"
#include "tests/support/widget_harness.h"

namespace toolkit {
class Timer;
}

namespace harness {

// The top-level scaling windows that exist, however they were opened.
QList<Form2*> ScalingWindows();

// A scaling window under test. Its timer's own ticks are held back, so that a slow machine cannot
// slip a step into a test; Tick fires it by hand, and a test about real ticks lets them through.
class ScalingWindow {
 public:
  // Creates, loads and shows a fresh window as the program does, but on a fresh figure of its
  // own rather than the program's; false when it never became exposed and active.
  bool Open();
  // Takes over a window the program opened; false when it is not exposed and active.
  bool Adopt(Form2* window);
  // Deletes the window unless it already deleted itself.
  void Close();

  Form2* window() const { return window_; }
  // The figure of a window that Open made; a test may set its points.
  Figure& figure() { return figure_; }
  QWidget* Control(const char* name) const { return ControlOf(window_, name); }
  QScrollBar* Bar() const { return BarOf(window_, controls::kPeriodBar); }
  QWidget* Surface() const { return Control(controls::kFigureSurface); }
  toolkit::TimerObject* Timer() const;

  // A left click on one of the buttons.
  void Press(const char* button) const;
  // A click on the surface's inner-area pixel `at`.
  void ClickSurface(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {}) const;
  void Tick() const { FireTimer(window_, controls::kWalkTimer); }
  void LetRealTicksThrough() const;

  // The surface as the screen shows it once its pending repaints are done.
  oracle::SurfaceReading Read() const;

 private:
  QPointer<Form2> window_;
  Figure figure_;
};

}  // namespace harness
