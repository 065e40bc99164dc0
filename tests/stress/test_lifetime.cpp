// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The scaling window's lifetime under repetition: opened from the colour window's "Form2" button
// and closed again a thousand times, with and without its animation running at the shortest
// period. Every closing must take the window, its controls and its timer away for good.

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "tests/stress/stress_support.h"
#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/timer.h"

using controls::kMoveButton;
using controls::kPlotButton;
using harness::ScalingWindows;

namespace {

constexpr int kShortestPeriodMs = 10;

toolkit::TimerObject* TimerOf(const QWidget* window) {
  return window ? window->findChild<toolkit::TimerObject*>(controls::kWalkTimer) : nullptr;
}

void Press(const QWidget* window, const char* button) {
  QTest::mouseClick(harness::ControlOf(window, button), Qt::LeftButton);
}

// The figure as a window that was just loaded has it; the factor stays whatever it was.
Figure Loaded(Figure figure) {
  ResetFigure(figure);
  return figure;
}

}  // namespace

class LifetimeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { stress::WatchWarnings(); }
  void init() {
    QVERIFY(ScalingWindows().isEmpty());
    QVERIFY(colour_.Open());
  }
  void cleanup() {
    qDeleteAll(ScalingWindows());
    colour_.Close();
    const QStringList warnings = stress::TakeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
  }

  // Each opening makes one fresh window that plots, each closing deletes it with every control
  // and its timer; the widget count comes back every time, and once the first cycles have filled
  // the caches the resident memory stops growing.
  void openAndCloseManyTimes() {
    constexpr int kCycles = 1000;
    constexpr int kWarmCycles = 200;
    const qsizetype widgets = QApplication::allWidgets().size();
    long warm_kb = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
      Form2* window = OpenFromButton();
      QVERIFY2(window, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
      QPointer<Form2> alive(window);
      QPointer<toolkit::TimerObject> timer(TimerOf(window));
      QVERIFY(timer);
      QVERIFY(QTest::qWaitForWindowExposed(window));
      Press(window, kPlotButton);
      if (cycle == 1 || cycle % 100 == 0) {
        const QString mismatch = stress::SurfaceMismatch(
            harness::Shot(harness::ControlOf(window, controls::kFigureSurface)),
            oracle::kLoadedRings);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
      }

      window->close();
      QTRY_VERIFY2(!alive, qPrintable(QStringLiteral("cycle %1 kept its window").arg(cycle)));
      QVERIFY(!timer);
      QCOMPARE(QApplication::allWidgets().size(), widgets);
      if (cycle == kWarmCycles) warm_kb = stress::ResidentKilobytes();
    }
    const long end_kb = stress::ResidentKilobytes();
    qInfo("resident memory: %ld kB after %d cycles, %ld kB after %d", warm_kb, kWarmCycles, end_kb,
          kCycles);
    // Under AddressSanitizer freed memory waits in quarantine, so resident memory grows without a
    // leak; LeakSanitizer checks that build instead, when the process ends.
#if !defined(__SANITIZE_ADDRESS__)
    // Far below one window per cycle, which is several hundred kB (its surface image alone is
    // 271 x 247 pixels of four bytes), yet far above what allocator noise moves.
    constexpr long kGrowthMarginKb = 8 * 1024;
    QVERIFY(warm_kb > 0);
    QVERIFY2(end_kb - warm_kb < kGrowthMarginKb,
             qPrintable(QStringLiteral("grew by %1 kB over %2 cycles")
                            .arg(end_kb - warm_kb)
                            .arg(kCycles - kWarmCycles)));
#endif
  }

  // The walk runs at the shortest period while the window is closed, again and again: the
  // timer goes with the window, nothing steps the figure once the window is gone, and the next
  // window starts loaded with its timer stopped.
  void animationThroughManyCloses() {
    constexpr int kCycles = 150;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
      Form2* window = OpenFromButton();
      QVERIFY2(window, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
      QPointer<Form2> alive(window);
      QPointer<toolkit::TimerObject> timer(TimerOf(window));
      QVERIFY(timer);
      QVERIFY(oracle::SameFigure(colour_.scaling_figure(), Loaded(colour_.scaling_figure())));
      QCOMPARE(timer->Interval(), 0);

      QCOMPARE(
          harness::DragThumbTo(harness::BarOf(window, controls::kPeriodBar), kShortestPeriodMs),
          kShortestPeriodMs);
      QSignalSpy ticks(timer.data(), &toolkit::TimerObject::Fired);
      Press(window, kMoveButton);
      QCOMPARE(timer->Interval(), kShortestPeriodMs);
      QVERIFY(stress::SpinForPeriods(kShortestPeriodMs, 1000, [&] { return ticks.count() >= 2; }));

      window->close();
      QTRY_VERIFY(!alive);
      QVERIFY(!timer);
      const Figure closed_on = colour_.scaling_figure();
      stress::SpinForPeriods(kShortestPeriodMs, 3);
      QVERIFY2(oracle::SameFigure(colour_.scaling_figure(), closed_on),
               qPrintable(oracle::Describe(colour_.scaling_figure())));
    }
  }

  // Between close() and the event loop deleting the window, a tick that is already due must not
  // step the program's figure: for the user the window is gone. Here the close comes from a
  // timer due just before the walk's tick, and both fall due in one pass of the event loop.
  void closedWindowGetsNoTick() {
    Form2* window = OpenFromButton();
    QVERIFY(window);
    QPointer<Form2> alive(window);
    QCOMPARE(harness::DragThumbTo(harness::BarOf(window, controls::kPeriodBar), kShortestPeriodMs),
             kShortestPeriodMs);
    QSignalSpy ticks(TimerOf(window), &toolkit::TimerObject::Fired);

    Figure closed_on;
    int ticks_at_close = -1;
    int period_at_close = 0;
    QTimer closer;
    closer.setSingleShot(true);
    closer.setTimerType(Qt::PreciseTimer);
    connect(&closer, &QTimer::timeout, window, [&] {
      closed_on = colour_.scaling_figure();
      ticks_at_close = int(ticks.count());
      period_at_close = TimerOf(window)->Interval();
      window->close();
    });
    closer.start(1);  // started first with the shorter period: due before the walk's tick
    Press(window, kMoveButton);
    // Nothing runs while the thread sleeps, so afterwards both timers are overdue together.
    QTest::qSleep(3 * kShortestPeriodMs);
    QCoreApplication::processEvents();

    QVERIFY2(ticks_at_close >= 0, "the window was not closed");
    QCOMPARE(period_at_close, kShortestPeriodMs);  // the walk was running, its tick overdue
    QVERIFY2(oracle::SameFigure(colour_.scaling_figure(), closed_on),
             qPrintable(QStringLiteral("%1 tick(s) after close() while the window %2; figure "
                                       "%3 became %4")
                            .arg(ticks.count() - ticks_at_close)
                            .arg(alive ? "awaited deletion" : "was gone")
                            .arg(oracle::Describe(closed_on),
                                 oracle::Describe(colour_.scaling_figure()))));
    QTRY_VERIFY(!alive);
  }

 private:
  // Presses "Form2" when no scaling window is open: the one new window, or null.
  Form2* OpenFromButton() const {
    if (!ScalingWindows().isEmpty()) return nullptr;
    QTest::mouseClick(colour_.Control(controls::kForm2Button), Qt::LeftButton);
    const QList<Form2*> windows = ScalingWindows();
    return windows.size() == 1 && windows.first()->isVisible() ? windows.first() : nullptr;
  }

  harness::ColourWindow colour_;
};

QTEST_MAIN(LifetimeTest)
#include "test_lifetime.moc"
