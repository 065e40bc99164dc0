// The clock: each tick shows the time of day in Label5 and steps the End button's colour.

#include <QTest>

#include "tests/widget/colour_window_harness.h"

using harness::HasPixel;
using harness::OnScreenPixel;
using harness::Rgb;
using harness::Shot;

namespace {

const QPoint kButtonBack(3, 16);  // inside the End button's bevel, clear of its caption
const QPoint kLabelBack(3, 55);   // Label5's bottom-left, below two lines of text
const QColor kClockBack = Rgb(255, 0, 0);
const QColor kClockInk = Rgb(255, 255, 255);

}  // namespace

class ClockTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(window_.Open());
    button_ = window_.Control("Command1");
    label_ = window_.Control("Label5");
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
    QCOMPARE(Shot(button_).pixelColor(kButtonBack), Rgb(255, 255, 128));

    window_.clock() = {seconds, text};
    window_.Tick();

    QCOMPARE(label_->property("text").toString(), text);
    QCOMPARE(harness::Await([&] { return OnScreenPixel(button_, kButtonBack); }, button), button);
    QCOMPARE(OnScreenPixel(label_, kLabelBack), kClockBack);
    QVERIFY(HasPixel(Shot(label_), kClockInk));
  }

  // Every tick reads the clock afresh.
  void eachTickReadsTheClock() {
    window_.clock() = {10.0f, QStringLiteral("2024/01/02 0:00:10")};
    window_.Tick();
    QCOMPARE(harness::Await([&] { return OnScreenPixel(button_, kButtonBack); }, Rgb(10, 245, 5)),
             Rgb(10, 245, 5));

    window_.clock() = {200.5f, QStringLiteral("2024/01/02 0:03:20")};
    window_.Tick();
    QCOMPARE(label_->property("text").toString(), QStringLiteral("2024/01/02 0:03:20"));
    QCOMPARE(harness::Await([&] { return OnScreenPixel(button_, kButtonBack); }, Rgb(200, 55, 100)),
             Rgb(200, 55, 100));
  }

 private:
  harness::ColourWindow window_;
  QWidget* button_ = nullptr;
  QWidget* label_ = nullptr;
};

QTEST_MAIN(ClockTest)
#include "test_clock.moc"
