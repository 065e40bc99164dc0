// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>

namespace toolkit {

// An interval timer. An interval of 0 stops it; any other value (re)starts the count.
// Ticks keep their period to the millisecond rather than within the coarse default's 5%.
class TimerObject : public QObject {
  Q_OBJECT

 public:
  TimerObject(QObject* parent, const char* name, int interval_ms);

  void SetInterval(int interval_ms);
  int Interval() const { return timer_.isActive() ? timer_.interval() : 0; }

 signals:
  void Fired();

 private:
  QTimer timer_;
};

}  // namespace toolkit
