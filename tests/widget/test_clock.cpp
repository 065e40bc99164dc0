// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The clock: each tick shows the time of day in Label5 and steps the End button's colour.

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QTest>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/expected_caption.h"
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

// The lines of text a label shows, as the bounding box of each band of rows with ink (anything
// but the back colour) inside its one-pixel border.
QList<QRect> InkLines(const QImage& shot, const QColor& back) {
  QList<QRect> lines;
  bool in_line = false;
  for (int y = 1; y < shot.height() - 1; ++y) {
    int first = -1;
    int last = -1;
    for (int x = 1; x < shot.width() - 1; ++x) {
      if (shot.pixelColor(x, y) == back) continue;
      if (first < 0) first = x;
      last = x;
    }
    const QRect row(first, y, last - first + 1, 1);
    if (first < 0) {
      in_line = false;
    } else if (!in_line) {
      lines << row;
      in_line = true;
    } else {
      lines.last() |= row;
    }
  }
  return lines;
}

// Collects the region a widget is asked to paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }

  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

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

    const QList<QRect> ink = InkLines(Shot(label_), kClockBack);
    QCOMPARE(ink.size(), lines);
    // Each line as wide as its text, to within the glyphs' side bearings.
    const QFontMetrics metrics(label_->font());
    const QStringList texts =
        lines == 1 ? QStringList{date + u' ' + time} : QStringList{date, time};
    for (int line = 0; line < lines; ++line) {
      const int width = ink[line].width();
      const int advance = metrics.horizontalAdvance(texts[line]);
      QVERIFY2(qAbs(width - advance) <= 4,
               qPrintable(QStringLiteral("line %1 is %2 pixels wide; \"%3\" takes %4")
                              .arg(line + 1)
                              .arg(width)
                              .arg(texts[line])
                              .arg(advance)));
    }
  }

  // Each line is drawn where and as Qt draws the lines joined by line breaks, left-aligned on the
  // clock and centred on the value labels, in the window and in its backing store, also after a
  // tick that changed only some of them.
  void captionDrawnAsQtDrawsItsLines_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("before");  // a clock's lines before the last tick, if any
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("alignment");
    const QString clock = controls::kClockLabel;
    const QStringList ten{"2024/01/02", "0:00:10"};
    QTest::newRow("clock, two lines") << clock << QStringList() << ten << int(Qt::AlignLeft);
    QTest::newRow("clock, the time changed")
        << clock << ten << QStringList{"2024/01/02", "0:00:11"} << int(Qt::AlignLeft);
    QTest::newRow("clock, the time one digit longer")
        << clock << QStringList{"2024/01/02", "9:59:59"} << QStringList{"2024/01/02", "10:00:00"}
        << int(Qt::AlignLeft);
    QTest::newRow("clock, the date changed")
        << clock << QStringList{"2024/01/02", "23:59:59"} << QStringList{"2024/01/03", "0:00:00"}
        << int(Qt::AlignLeft);
    QTest::newRow("clock, Japanese")
        << clock << ten << QStringList{"2024/01/13", QStringLiteral("13時47分23秒")}
        << int(Qt::AlignLeft);
    QTest::newRow("clock, down to one line")
        << clock << ten << QStringList{"1/2/24 0:00:03"} << int(Qt::AlignLeft);
    QTest::newRow("value label, centred and italic")
        << QString(controls::kRedLabel) << QStringList() << QStringList{"r"}
        << int(Qt::AlignHCenter);
  }

  void captionDrawnAsQtDrawsItsLines() {
    QFETCH(QString, label);
    QFETCH(QStringList, before);
    QFETCH(QStringList, lines);
    QFETCH(int, alignment);
    QWidget* shown = window_.Control(qPrintable(label));
    for (const QStringList& caption : {before, lines}) {
      if (caption.isEmpty()) continue;
      if (label == controls::kClockLabel) {
        window_.clock() = {10.0f, caption.join(u' ')};
        window_.Tick();
      }
      const QImage expected = oracle::ExpectedCaption(shown, caption, Qt::Alignment(alignment));
      // What the window shows first: a fresh drawing of the label in between would hide what the
      // repaint left.
      QCOMPARE(harness::Await([&] { return harness::OnScreen(shown); }, expected), expected);
      QCOMPARE(Shot(shown), expected);
    }
  }

  // A tick repaints the time's digits that changed and leaves the date and the time's other
  // digits alone: every pixel that changed lies in the repainted region, and the region keeps
  // off the date's line and the left half of the time's.
  void tickRepaintsOnlyTheDigitsThatChanged_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("the last digit") << "0:00:10"
                                    << "0:00:11";
    QTest::newRow("the last two digits") << "0:00:19"
                                         << "0:00:20";
  }

  void tickRepaintsOnlyTheDigitsThatChanged() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    PaintRecorder recorder(label_);
    window_.clock() = {10.0f, QStringLiteral("2024/01/02 ") + before};
    window_.Tick();
    // The first tick's repaint is done before the second tick is watched.
    QVERIFY(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    const QImage first = Shot(label_);
    const QList<QRect> ink = InkLines(first, kClockBack);
    QCOMPARE(ink.size(), 2);

    recorder.painted = QRegion();
    window_.clock() = {11.0f, QStringLiteral("2024/01/02 ") + after};
    window_.Tick();
    QVERIFY(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    const QRegion painted = recorder.painted;  // before grabbing, which paints the whole label
    const QImage second = Shot(label_);
    QRegion changed;
    for (const QPoint pixel : harness::ChangedPixels(first, second))
      changed += QRect(pixel, QSize(1, 1));
    QVERIFY(!changed.isEmpty());
    QVERIFY2((changed - painted).isEmpty(), "a changed pixel was not repainted");
    const QRect date(0, ink[0].top(), label_->width(), ink[0].height());
    QVERIFY2(!painted.intersects(date), "the date's line was repainted");
    const QRect hours(ink[1].topLeft(), QSize(ink[1].width() / 2, ink[1].height()));
    QVERIFY2(!painted.intersects(hours), "the time's unchanged digits were repainted");
  }

  // A tick repaints the clock and the End button and nothing beneath them: each paints every
  // pixel of its place, so the window leaves those places to them.
  void tickLeavesTheWindowBeneathAlone() {
    PaintRecorder beneath(window_.window());
    PaintRecorder button(button_);
    for (const float seconds : {10.0f, 11.0f}) {
      beneath.painted = button.painted = QRegion();
      window_.clock() = {seconds, QStringLiteral("2024/01/02 0:00:%1").arg(int(seconds))};
      window_.Tick();
      QVERIFY(QTest::qWaitFor([&] { return !button.painted.isEmpty(); }));
    }
    QVERIFY2(beneath.painted.isEmpty(), "the window painted beneath the clock or the End button");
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
