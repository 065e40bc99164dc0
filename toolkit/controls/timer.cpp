// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/timer.h"

#include "toolkit/controls/window.h"

namespace toolkit {

TimerObject::TimerObject(QObject* parent, const char* name, int interval_ms) : QObject(parent) {
  setObjectName(QString::fromLatin1(name));
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TimerObject::Fired);
  SetInterval(interval_ms);
}

void TimerObject::SetInterval(int interval_ms) {
  if (interval_ms <= 0) {
    // QTimer treats 0 as "fire on every pass of the event loop"; here it means stopped.
    timer_.stop();
    return;
  }
  timer_.start(interval_ms);
}

Timer::Timer(Window* window, const char* name, int interval_ms)
    : timer_(new TimerObject(window, name, interval_ms)) {}

}  // namespace toolkit
