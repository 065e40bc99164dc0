// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The clock: each tick shows the time of day in Label5 and steps the End button's colour.

#include <QFontMetrics>
#include <QLocale>
#include <QTest>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/samples.h"
#include "toolkit/clock/clock.h"
#include "toolkit/clock/time_format.h"

using harness::HasPixel;
using harness::OnScreenPixel;
using harness::Rgb;
using harness::Shot;

namespace {

const QPoint kLabelBack(3, 55);  // Label5's bottom-left, below two lines of text
const QColor kClockBack = Rgb(255, 0, 0);
const QColor kClockInk = Rgb(255, 255, 255);
const QChar kNoBreak = QChar::Nbsp;

// The lines of text a label shows, as the first and last column of each band of rows with ink
// (anything but the back colour) inside its one-pixel border.
QList<std::pair<int, int>> InkLines(const QImage& shot, const QColor& back) {
  QList<std::pair<int, int>> lines;
  bool in_line = false;
  for (int y = 1; y < shot.height() - 1; ++y) {
    int first = -1;
    int last = -1;
    for (int x = 1; x < shot.width() - 1; ++x) {
      if (shot.pixelColor(x, y) == back) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) {
      in_line = false;
    } else if (!in_line) {
      lines << std::pair{first, last};
      in_line = true;
    } else {
      lines.last() = {qMin(lines.last().first, first), qMax(lines.last().second, last)};
    }
  }
  return lines;
}

}  // namespace

class ClockTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(window_.Open());
    button_ = window_.Control(controls::kEndButton);
    label_ = window_.Control(controls::kClockLabel);
    QVERIFY(button_ && label_);
  }
  void cleanup() { window_.Close(); }

  void ticksEverySecond() { QCOMPARE(window_.original_tick_ms(), 1000); }

  void tickShowsTimeAndCycleColour_data() {
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("button");
    // Red is the whole second modulo 255, green its complement, blue half of it rounded to even.
    QTest::newRow("midnight") << 0.0f << "2024/01/02 0:00:00" << Rgb(0, 255, 0);
    QTest::newRow("3.5 s") << 3.5f << "2024/01/02 0:00:03" << Rgb(3, 252, 2);
    QTest::newRow("5 s, half rounds to even") << 5.0f << "1999/12/31 0:00:05" << Rgb(5, 250, 2);
    QTest::newRow("just before the wrap") << 254.99f << "2024/01/02 0:04:14" << Rgb(254, 1, 127);
    QTest::newRow("wraps at 255 s") << 255.0f << "2024/01/02 0:04:15" << Rgb(0, 255, 0);
    QTest::newRow("later wrap") << 300.25f << "2024/01/02 0:05:00" << Rgb(45, 210, 22);
    QTest::newRow("last moment of the day")
        << 86399.99f << "2024/01/02 23:59:59" << Rgb(209, 46, 104);
  }

  void tickShowsTimeAndCycleColour() {
    QFETCH(float, seconds);
    QFETCH(QString, text);
    QFETCH(QColor, button);
    QCOMPARE(label_->property("text").toString(), QStringLiteral("Label5"));
    QCOMPARE(Shot(button_).pixelColor(oracle::kEndButtonSample), Rgb(255, 255, 128));

    window_.clock() = {seconds, text};
    window_.Tick();

    QCOMPARE(label_->property("text").toString(), text);
    QCOMPARE(
        harness::Await([&] { return OnScreenPixel(button_, oracle::kEndButtonSample); }, button),
        button);
    QCOMPARE(OnScreenPixel(label_, kLabelBack), kClockBack);
    QVERIFY(HasPixel(Shot(label_), kClockInk));
  }

  // Date and time too wide for one line break between the two and nowhere else: not between
  // ideographs, not at a no-break space. A text that fits stays on one line.
  void captionBreaksOnlyBetweenDateAndTime_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("lines");
    QTest::newRow("Japanese") << "2024/01/13" << QStringLiteral("13時47分23秒") << 2;
    QTest::newRow("Chinese") << "2024/1/13" << QStringLiteral("下午1時47分23秒") << 2;
    QTest::newRow("twelve-hour time") << "12/31/2024" << QString("11:47:23%1PM").arg(kNoBreak) << 2;
    QTest::newRow("date with spaces")
        << QString("2024.%1 01.%1 13.").arg(kNoBreak) << "13:47:23" << 2;
    QTest::newRow("fits on one line") << "1/2/24"
                                      << "0:00:03" << 1;
  }

  void captionBreaksOnlyBetweenDateAndTime() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, lines);
    window_.clock() = {3.0f, date + u' ' + time};
    window_.Tick();

    const QList<std::pair<int, int>> ink = InkLines(Shot(label_), kClockBack);
    QCOMPARE(ink.size(), lines);
    // Each line as wide as its text, to within the glyphs' side bearings.
    const QFontMetrics metrics(label_->font());
    const QStringList texts =
        lines == 1 ? QStringList{date + u' ' + time} : QStringList{date, time};
    for (int line = 0; line < lines; ++line) {
      const int width = ink[line].second - ink[line].first + 1;
      const int advance = metrics.horizontalAdvance(texts[line]);
      QVERIFY2(qAbs(width - advance) <= 4,
               qPrintable(QStringLiteral("line %1 is %2 pixels wide; \"%3\" takes %4")
                              .arg(line + 1)
                              .arg(width)
                              .arg(texts[line])
                              .arg(advance)));
    }
  }

  // The system clock's text is the locale's short date, one ordinary space, and the clock's time
  // (the locale's long time without its zone), each with its own ordinary spaces made no-break
  // spaces, so that a label keeps each whole. Anything else, such as the narrow no-break space
  // newer locale data puts before "PM", stays as the locale has it.
  void systemClockKeepsDateAndTimeWhole_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English, United States: a space or narrow no-break space before PM") << "en_US";
    QTest::newRow("Hungarian: spaces in the date") << "hu_HU";
    QTest::newRow("Korean: spaces in the date and the time") << "ko_KR";
    QTest::newRow("Japanese: no spaces") << "ja_JP";
    QTest::newRow("German: no spaces") << "de_DE";
  }

  void systemClockKeepsDateAndTimeWhole() {
    QFETCH(QString, locale);
    const QLocale forms(locale);
    const QDateTime before = QDateTime::currentDateTime();
    const QString text = toolkit::SystemClock(forms)->NowText();
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(text.count(u' '), 1);
    // The clock read one of the whole seconds from `before` to `after`.
    const QString time_format = toolkit::TimeWithSecondsFormat(forms);
    const auto unbroken = [](QString part) { return part.replace(u' ', kNoBreak); };
    QStringList expected;
    for (QDateTime at = before.addMSecs(-before.time().msec()); at <= after; at = at.addSecs(1)) {
      expected << unbroken(forms.toString(at.date(), QLocale::ShortFormat)) + u' ' +
                      unbroken(forms.toString(at.time(), time_format));
    }
    QVERIFY2(expected.contains(text),
             qPrintable(QStringLiteral("\"%1\", expected \"%2\"").arg(text, expected.join(u'|'))));
  }

  // Every tick reads the clock afresh.
  void eachTickReadsTheClock() {
    window_.clock() = {10.0f, QStringLiteral("2024/01/02 0:00:10")};
    window_.Tick();
    QCOMPARE(harness::Await([&] { return OnScreenPixel(button_, oracle::kEndButtonSample); },
                            Rgb(10, 245, 5)),
             Rgb(10, 245, 5));

    window_.clock() = {200.5f, QStringLiteral("2024/01/02 0:03:20")};
    window_.Tick();
    QCOMPARE(label_->property("text").toString(), QStringLiteral("2024/01/02 0:03:20"));
    QCOMPARE(harness::Await([&] { return OnScreenPixel(button_, oracle::kEndButtonSample); },
                            Rgb(200, 55, 100)),
             Rgb(200, 55, 100));
  }

 private:
  harness::ColourWindow window_;
  QWidget* button_ = nullptr;
  QWidget* label_ = nullptr;
};

QTEST_MAIN(ClockTest)
#include "test_clock.moc"
