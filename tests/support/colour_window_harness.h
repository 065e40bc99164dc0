// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The colour window's widget tests: a clock that says what the test wants and the window opened
// as the program opens it. The generic input and pixel helpers are in widget_harness.h.

#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <memory>

#include "colour_window/form1.h"
#include "scaling_window/figure.h"
#include "tests/support/controls.h"
#include "tests/support/widget_harness.h"
#include "toolkit/clock/clock.h"

namespace harness {

// What the fake clock reports; a test may change it between ticks.
struct ClockReading {
  float seconds = 0.0f;
  QString text;
};

class FakeClock : public toolkit::Clock {
 public:
  explicit FakeClock(std::shared_ptr<const ClockReading> reading) : reading_(std::move(reading)) {}
  float SecondsSinceMidnight() const override { return reading_->seconds; }
  QString NowText() const override { return reading_->text; }

 private:
  std::shared_ptr<const ClockReading> reading_;
};

// The colour window with a fake clock, loaded and shown as the program does it. Its own
// one-second timer is stopped before it shows, so the only ticks are the ones a test fires.
class ColourWindow {
 public:
  // Opens a fresh window; false when it never became exposed and active.
  bool Open();
  // Deletes the window unless it already deleted itself.
  void Close();

  Form1* window() const { return window_; }
  ClockReading& clock() { return *clock_; }
  // The scaling window's variables, handed to every window Open makes as the program hands its
  // own: they last as long as this fixture, so a reopened window finds them again.
  Figure& scaling_figure() { return scaling_figure_; }
  const Figure& scaling_figure() const { return scaling_figure_; }
  // The tick interval the window gave its timer, read before the fixture stopped it.
  int original_tick_ms() const { return original_tick_ms_; }

  QWidget* Control(const char* name) const { return ControlOf(window_, name); }
  QScrollBar* Bar(const char* name) const { return BarOf(window_, name); }
  // Fires the window's timer once.
  void Tick() const { FireTimer(window_, controls::kClockTimer); }

 private:
  QPointer<Form1> window_;
  Figure scaling_figure_;
  std::shared_ptr<ClockReading> clock_ = std::make_shared<ClockReading>();
  int original_tick_ms_ = 0;
};

}  // namespace harness
