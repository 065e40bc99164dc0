// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The sine walk: "Move" starts the timer and steps the first point at once, each tick steps it
// again, "Pause" stops; the bar's thumb sets the period of the next "Move".

#include <QSignalSpy>
#include <QTest>

#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/timer.h"

using controls::kMoveButton;
using controls::kPauseButton;
using harness::DragThumbTo;
using harness::Gesture;
using oracle::ExpectedFigure;
using oracle::SurfaceReading;

namespace {

// The first step from (2, 5), worked out by hand: x = 2.2, y = 5 sin 2.2 = 4.04, ring on pixel
// (floor(22.2 * 271 / 40), floor(15.96 * 247 / 40)) = (150, 98).
const QList<QPoint> kFirstStepRings = {{121, 92}, {150, 98}, {121, 154}};

}  // namespace

class ScalingAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    expected_ = ExpectedFigure();
    QVERIFY(window_.Open());
  }
  void cleanup() { window_.Close(); }

  // The loaded period, not the bar's value, and one step straight away.
  void firstMoveUsesLoadedPeriod() {
    QCOMPARE(window_.Bar()->value(), 500);
    window_.Press(kMoveButton);
    QCOMPARE(window_.Timer()->Interval(), 100);
    const SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, kFirstStepRings);
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

  // Each "Move" and each tick is exactly one step along y = 5 sin x; "Pause" stops the timer
  // and draws nothing; "Move" starts it again.
  void movesAndTicksStepOnce() {
    constexpr const char* kTick = "tick";
    for (const char* action : {kMoveButton, kTick, kMoveButton, kTick, kTick}) {
      if (action == kTick) {
        window_.Tick();
      } else {
        window_.Press(action);
      }
      expected_.Step();
      const SurfaceReading reading = window_.Read();
      QCOMPARE(reading.rings, expected_.Rings());
      QCOMPARE(reading.strays, QList<QPoint>{});
      QCOMPARE(window_.Timer()->Interval(), 100);
    }

    const QList<QPoint> before_pause = window_.Read().rings;
    window_.Press(kPauseButton);
    QCOMPARE(window_.Timer()->Interval(), 0);
    QCOMPARE(window_.Read().rings, before_pause);

    window_.Press(kMoveButton);
    QCOMPARE(window_.Timer()->Interval(), 100);
    expected_.Step();
    QCOMPARE(window_.Read().rings, expected_.Rings());
  }

  // Only a drag of the thumb takes a period, and only the next "Move" uses it: a stopped timer
  // stays stopped, a running one keeps its period.
  void draggedBarSetsNextPeriod() {
    QScrollBar* bar = window_.Bar();
    const int slow = DragThumbTo(bar, 1500);
    QVERIFY2(slow > 1000, qPrintable(QString::number(slow)));
    QCOMPARE(window_.Timer()->Interval(), 0);
    QCOMPARE(window_.Read().rings, QList<QPoint>{});  // the drag draws nothing

    window_.Press(kMoveButton);
    QCOMPARE(window_.Timer()->Interval(), slow);
    expected_.Step();
    QCOMPARE(window_.Read().rings, expected_.Rings());

    const int fast = DragThumbTo(bar, 300);
    QVERIFY2(fast < 500, qPrintable(QString::number(fast)));
    QCOMPARE(window_.Timer()->Interval(), slow);
    QCOMPARE(window_.Read().rings, expected_.Rings());  // no step from the drag

    window_.Press(kMoveButton);
    QCOMPARE(window_.Timer()->Interval(), fast);
    window_.Press(kPauseButton);
    QCOMPARE(window_.Timer()->Interval(), 0);
    window_.Press(kMoveButton);
    QCOMPARE(window_.Timer()->Interval(), fast);
  }

  // Arrows, track, keys and wheel move the bar but leave the period where the last drag (or the
  // load) put it.
  void otherBarInputKeepsPeriod_data() {
    QTest::addColumn<QList<Gesture>>("gestures");
    QTest::addColumn<bool>("dragged_first");
    const QList<Gesture> arrows = {Gesture::kAddArrow, Gesture::kAddArrow, Gesture::kSubArrow};
    const QList<Gesture> track = {Gesture::kAddTrack, Gesture::kAddTrack};
    const QList<Gesture> keys = {Gesture::kKeyForward, Gesture::kKeyPageDown};
    QTest::newRow("arrow clicks") << arrows << false;
    QTest::newRow("arrow clicks after a drag") << arrows << true;
    QTest::newRow("track clicks") << track << false;
    QTest::newRow("track clicks after a drag") << track << true;
    QTest::newRow("keys") << keys << false;
    QTest::newRow("End key after a drag") << QList<Gesture>{Gesture::kKeyEnd} << true;
    QTest::newRow("Home key") << QList<Gesture>{Gesture::kKeyHome} << false;
    QTest::newRow("wheel after a drag") << QList<Gesture>{Gesture::kWheelTowardUser} << true;
  }

  void otherBarInputKeepsPeriod() {
    QFETCH(QList<Gesture>, gestures);
    QFETCH(bool, dragged_first);
    QScrollBar* bar = window_.Bar();
    const int period = dragged_first ? DragThumbTo(bar, 800) : 100;
    QVERIFY(period != bar->minimum() && period != bar->maximum());
    const int shown = bar->value();

    harness::Perform(bar, gestures);
    QVERIFY(bar->value() != shown);
    window_.Press(kMoveButton);
    QCOMPARE(window_.Timer()->Interval(), period);
  }

  // A click while the figure walks scales the walking point too, and the next tick walks on
  // from the new x, onto y = 5 sin x.
  void clickDuringWalk_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("ring_count");  // distinct rings after the tick
    QTest::newRow("left") << int(Qt::LeftButton) << QPoint(200, 60) << 3;
    QTest::newRow("right") << int(Qt::RightButton) << QPoint(60, 200) << 3;
    // Before any factor the click collapses the figure; the tick takes the first point away.
    QTest::newRow("middle, collapsing") << int(Qt::MiddleButton) << QPoint(50, 200) << 2;
  }

  void clickDuringWalk() {
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(int, ring_count);
    const auto mouse_button = Qt::MouseButton(button);
    window_.Press(kMoveButton);
    expected_.Step();
    window_.ClickSurface(mouse_button, at);
    expected_.Click(mouse_button, at);
    QCOMPARE(window_.Read().rings, expected_.Rings());

    window_.Tick();
    expected_.Step();
    const SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, expected_.Rings());
    QCOMPARE(reading.rings.size(), ring_count);
    QCOMPARE(reading.strays, QList<QPoint>{});
    QCOMPARE(window_.Timer()->Interval(), 100);  // the click leaves the timer running
  }

  // The timer's own ticks walk the figure until "Pause"; however many came, each was one step.
  void realTicksWalkUntilPause() {
    window_.LetRealTicksThrough();
    QSignalSpy ticks(window_.Timer(), &toolkit::TimerObject::Fired);
    window_.Press(kMoveButton);
    QTRY_VERIFY(ticks.count() >= 2);
    window_.Press(kPauseButton);
    QCOMPARE(window_.Timer()->Interval(), 0);

    for (int step = 0; step < 1 + ticks.count(); ++step) expected_.Step();
    const SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, expected_.Rings());
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

 private:
  ExpectedFigure expected_;
  harness::ScalingWindow window_;
};

QTEST_MAIN(ScalingAnimationTest)
#include "test_scaling_animation.moc"
