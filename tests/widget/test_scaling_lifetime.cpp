// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The scaling window as the program opens it from the colour window's "Form2" button: one at a
// time, fresh on every opening but for the factor, gone with its timer when closed.

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/timer.h"

using controls::kMoveButton;
using controls::kPlotButton;
using harness::DragThumbTo;
using harness::ScalingWindows;
using oracle::ExpectedFigure;
using oracle::SurfaceReading;

class ScalingLifetimeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(ScalingWindows().isEmpty());
    QVERIFY(colour_.Open());
  }
  void cleanup() {
    qDeleteAll(ScalingWindows());
    colour_.Close();
  }

  // A second press brings the open window to the front as it is: still plotted, not reloaded.
  void buttonKeepsOneWindow() {
    QVERIFY(OpenFromColourWindow());
    Form2* window = scaling_.window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Zedizer"));
    SurfaceReading reading = scaling_.Read();
    QCOMPARE(reading.rings, QList<QPoint>{});  // loaded, nothing plotted
    QCOMPARE(reading.strays, QList<QPoint>{});
    scaling_.Press(kPlotButton);
    scaling_.ClickSurface(Qt::RightButton, {60, 200});
    const QList<QPoint> shown = scaling_.Read().rings;
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown != oracle::kLoadedRings);

    colour_.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(colour_.window()));
    window->showMinimized();
    PressForm2();
    QCOMPARE(ScalingWindows(), QList<Form2*>{window});
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    reading = scaling_.Read();
    QCOMPARE(reading.rings, shown);
    QCOMPARE(reading.strays, QList<QPoint>{});
    // Its points were not loaded afresh either: Plot draws the scaled figure again.
    scaling_.Press(kPlotButton);
    QCOMPARE(scaling_.Read().rings, shown);
  }

  // Closed and opened again: a blank surface, the loaded points and period, the last factor.
  void reopenedWindowKeepsOnlyTheFactor() {
    QVERIFY(OpenFromColourWindow());
    ExpectedFigure expected;
    scaling_.ClickSurface(Qt::RightButton, {60, 200});
    expected.Click(Qt::RightButton, {60, 200});
    const int dragged = DragThumbTo(scaling_.Bar(), 1500);
    QVERIFY(dragged > 1000);
    scaling_.Press(kMoveButton);
    QCOMPARE(scaling_.Timer()->Interval(), dragged);

    scaling_.window()->close();
    QTRY_VERIFY(ScalingWindows().isEmpty());
    QVERIFY(OpenFromColourWindow());
    SurfaceReading reading = scaling_.Read();
    QCOMPARE(reading.rings, QList<QPoint>{});
    QCOMPARE(reading.strays, QList<QPoint>{});
    QCOMPARE(scaling_.Bar()->value(), 500);
    QCOMPARE(scaling_.Timer()->Interval(), 0);

    scaling_.Press(kPlotButton);
    QCOMPARE(scaling_.Read().rings, oracle::kLoadedRings);
    // A middle click keeps the factor, which is still the right click's from before.
    expected.Load();
    scaling_.ClickSurface(Qt::MiddleButton, {230, 40});
    expected.Click(Qt::MiddleButton, {230, 40});
    reading = scaling_.Read();
    QCOMPARE(reading.rings, expected.Rings());
    QCOMPARE(reading.rings.size(), 3);
    QCOMPARE(reading.strays, QList<QPoint>{});

    scaling_.Press(kMoveButton);
    QCOMPARE(scaling_.Timer()->Interval(), 100);
  }

  // The running timer goes with the window, so no tick can reach it afterwards.
  void closingDestroysTheTimer() {
    QVERIFY(OpenFromColourWindow());
    scaling_.LetRealTicksThrough();
    QPointer<toolkit::TimerObject> timer = scaling_.Timer();
    QSignalSpy ticks(timer.data(), &toolkit::TimerObject::Fired);
    scaling_.Press(kMoveButton);
    QTRY_VERIFY(ticks.count() >= 1);  // it really runs

    scaling_.window()->close();
    QTRY_VERIFY(!scaling_.window());
    QVERIFY(!timer);
    QVERIFY(ScalingWindows().isEmpty());
  }

  // "Form2" pressed after a close but before the event loop deleted the closed window, as when
  // a close and a click arrive together: one fresh window shows, loaded anew.
  void pressedWhileTheClosedOneAwaitsDeletion() {
    QVERIFY(OpenFromColourWindow());
    scaling_.Press(kPlotButton);
    QCOMPARE(scaling_.Read().rings, oracle::kLoadedRings);

    QPointer<Form2> closed = scaling_.window();
    closed->close();
    PressForm2();
    QTRY_VERIFY(!closed);
    const QList<Form2*> windows = ScalingWindows();
    QCOMPARE(windows.size(), 1);
    QVERIFY(scaling_.Adopt(windows.first()));
    const SurfaceReading reading = scaling_.Read();
    QCOMPARE(reading.rings, QList<QPoint>{});
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

  // The scaling window does not depend on the colour window that opened it.
  void outlivesTheColourWindow() {
    QVERIFY(OpenFromColourWindow());
    colour_.window()->close();
    QTRY_VERIFY(!colour_.window());
    QCOMPARE(ScalingWindows(), QList<Form2*>{scaling_.window()});
    QVERIFY(scaling_.window()->isVisible());

    scaling_.Press(kPlotButton);
    QCOMPARE(scaling_.Read().rings, oracle::kLoadedRings);
    ExpectedFigure expected;
    scaling_.ClickSurface(Qt::LeftButton, {200, 60});
    expected.Click(Qt::LeftButton, {200, 60});
    const SurfaceReading reading = scaling_.Read();
    QCOMPARE(reading.rings, expected.Rings());
    QCOMPARE(reading.rings.size(), 3);
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

 private:
  void PressForm2() const {
    QTest::mouseClick(colour_.Control(controls::kForm2Button), Qt::LeftButton);
  }

  // Presses "Form2" and takes over the one scaling window it opens.
  bool OpenFromColourWindow() {
    PressForm2();
    const QList<Form2*> windows = ScalingWindows();
    return windows.size() == 1 && scaling_.Adopt(windows.first());
  }

  harness::ColourWindow colour_;
  harness::ScalingWindow scaling_;
};

QTEST_MAIN(ScalingLifetimeTest)
#include "test_scaling_lifetime.moc"
