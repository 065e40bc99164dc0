// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/timer.h"

#include "toolkit/window.h"

namespace toolkit {

Timer::Timer(Window* window, const char* name, int interval_ms)
    : timer_(new TimerObject(window, name, interval_ms)) {}  // owned by the window

void Timer::SetInterval(int interval_ms) {
  timer_->SetInterval(interval_ms);
}

}  // namespace toolkit
