// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/timer_object.h"

namespace toolkit {

class Window;

// An invisible interval timer: Interval in milliseconds, 0 to stop it, and Timer once per
// elapsed interval.
class Timer {
 public:
  Timer(Window* window, const char* name, int interval_ms);

  void SetInterval(int interval_ms);

  // Runs window->handler() on each tick.
  template <typename W>
  void OnTimer(W* window, void (W::*handler)()) {
    QObject::connect(timer_, &TimerObject::Fired, window, handler);
  }

 private:
  TimerObject* timer_;
};

}  // namespace toolkit
