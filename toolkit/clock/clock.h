// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <memory>

namespace toolkit {

// The system clock and the user's locale, behind an interface that tests can replace.
class Clock {
 public:
  virtual ~Clock() = default;

  // The local time of day in seconds since midnight, with the system clock's fraction.
  virtual float SecondsSinceMidnight() const = 0;

  // The current local date and time: the locale's short date, a space, and the time with
  // seconds, without a time-zone name.
  virtual QString NowText() const = 0;
};

// The system clock, with dates and times in the forms of `locale`. The date and the time each
// keep their inner spaces as no-break spaces, so a label breaks the text only between the two.
std::unique_ptr<Clock> SystemClock(const QLocale& locale = QLocale::system());

}  // namespace toolkit
