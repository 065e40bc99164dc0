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
    if (!quoted && c == u't') continue;
    format += c;
  }
  return format.simplified();
}

class SystemClockImpl : public Clock {
 public:
  float SecondsSinceMidnight() const override {
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
  }

  QString NowText() const override {
    const QDateTime now = QDateTime::currentDateTime();
    return locale_.toString(now.date(), date_format_) + u' ' +
           locale_.toString(now.time(), time_format_);
  }

 private:
  const QLocale locale_ = QLocale::system();
  const QString date_format_ = locale_.dateFormat(QLocale::ShortFormat);
  const QString time_format_ = TimeWithSecondsFormat(locale_);
};

}  // namespace

std::unique_ptr<Clock> SystemClock() {
  return std::make_unique<SystemClockImpl>();
}

}  // namespace toolkit
