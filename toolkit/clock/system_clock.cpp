// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QDateTime>
#include <QLocale>

#include "toolkit/clock/clock.h"
#include "toolkit/clock/time_format.h"

namespace toolkit {

namespace {

// The text with its spaces made no-break spaces.
QString Unbroken(QString text) {
  return text.replace(u' ', QChar::Nbsp);
}

class SystemClockImpl : public Clock {
 public:
  explicit SystemClockImpl(const QLocale& locale) : locale_(locale) {}

  float SecondsSinceMidnight() const override {
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
  }

  QString NowText() const override {
    const QDateTime now = QDateTime::currentDateTime();
    // The date's text changes once a day; the clock asks every second.
    if (now.date() != date_) {
      date_ = now.date();
      date_text_ = Unbroken(locale_.toString(date_, date_format_));
    }
    return date_text_ + u' ' + Unbroken(locale_.toString(now.time(), time_format_));
  }

 private:
  const QLocale locale_;
  mutable QDate date_;
  mutable QString date_text_;
  const QString date_format_ = locale_.dateFormat(QLocale::ShortFormat);
  const QString time_format_ = TimeWithSecondsFormat(locale_);
};

}  // namespace

std::unique_ptr<Clock> SystemClock(const QLocale& locale) {
  return std::make_unique<SystemClockImpl>(locale);
}

}  // namespace toolkit
