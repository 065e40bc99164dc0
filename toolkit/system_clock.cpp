/*
 * Reads the system's local time, as fractional seconds or as date and time text. The text formats
 * are derived from the locale once, at construction, and reused by each NowText call.
 */
#include <QDateTime>
#include <QLocale>

#include "toolkit/clock.h"

namespace toolkit {

namespace {

// The locale's long time format with its time-zone field taken out.
QString TimeWithSecondsFormat(const QLocale& locale) {
  const QString long_format = locale.timeFormat(QLocale::LongFormat);
  QString format;
  bool quoted = false;
  for (const QChar c : long_format) {
    if (c == u'\'') quoted = !quoted;
    // Quoted literals keep their letters; only an unquoted t is dropped, so "HH:mm:ss t" ends as
    // "HH:mm:ss" once simplified() trims the space left behind.
    if (!quoted && c == u't') continue;
    format += c;
  }
  return format.simplified();
}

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
    // The joining space stays ordinary, so a line can wrap only between date and time.
    return Unbroken(locale_.toString(now.date(), date_format_)) + u' ' +
           Unbroken(locale_.toString(now.time(), time_format_));
  }

 private:
  const QLocale locale_;
  // Members initialise in declaration order, so locale_ must stay above both formats.
  const QString date_format_ = locale_.dateFormat(QLocale::ShortFormat);
  const QString time_format_ = TimeWithSecondsFormat(locale_);
};

}  // namespace

std::unique_ptr<Clock> SystemClock(const QLocale& locale) {
  return std::make_unique<SystemClockImpl>(locale);
}

}  // namespace toolkit
