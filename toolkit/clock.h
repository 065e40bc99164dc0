#pragma once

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

std::unique_ptr<Clock> SystemClock();

}  // namespace toolkit
