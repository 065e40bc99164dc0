#include <QDateTime>
#include <QLocale>

#include "toolkit/clock.h"
#include "toolkit/time_format.h"

namespace toolkit {

namespace {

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
