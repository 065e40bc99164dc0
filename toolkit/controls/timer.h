// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>

namespace toolkit {

class Window;

// The Qt object behind a Timer. Ticks keep their period to the millisecond rather than within
// the coarse default's 5%.
class TimerObject : public QObject {
  Q_OBJECT

 public:
  TimerObject(QObject* parent, const char* name, int interval_ms);

  // An interval of 0 stops it; any other value (re)starts the count.
  void SetInterval(int interval_ms);
  int Interval() const { return timer_.isActive() ? timer_.interval() : 0; }

 signals:
  void Fired();

 private:
  QTimer timer_;
};

// An invisible interval timer: Interval in milliseconds, 0 to stop it, and Timer once per
// elapsed interval.
class Timer {
 public:
  Timer(Window* window, const char* name, int interval_ms);

  void SetInterval(int interval_ms) { timer_->SetInterval(interval_ms); }

  // Runs window->handler() on each tick.
  template <typename W>
  void OnTimer(W* window, void (W::*handler)()) {
    QObject::connect(timer_, &TimerObject::Fired, window, handler);
  }

 private:
  TimerObject* timer_;  // owned by the window
};

}  // namespace toolkit
