// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Plotting the three points as rings, and scaling them about a clicked point.

#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"

using controls::kPlotButton;
using oracle::ExpectedFigure;
using oracle::SurfaceReading;

namespace {

// A click on the surface, at an inner-area pixel.
struct Click {
  Qt::MouseButton button = Qt::LeftButton;
  QPoint at;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Click Left(int x, int y) {
  return {Qt::LeftButton, {x, y}};
}
Click Right(int x, int y) {
  return {Qt::RightButton, {x, y}};
}
Click Middle(int x, int y) {
  return {Qt::MiddleButton, {x, y}};
}

void SetPoint(Figure& figure, int index, double x, double y) {
  using Coordinate = LooseValue Figure::*;
  static constexpr Coordinate kXs[] = {&Figure::Pt1X, &Figure::Pt2X, &Figure::Pt3X};
  static constexpr Coordinate kYs[] = {&Figure::Pt1Y, &Figure::Pt2Y, &Figure::Pt3Y};
  figure.*kXs[index] = LooseValue(x);
  figure.*kYs[index] = LooseValue(y);
}

}  // namespace

Q_DECLARE_METATYPE(Click)

class ScalingPlotTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(window_.Open()); }
  void cleanup() { window_.Close(); }

  // A black one-pixel ring round each point, its middle left unpainted, and nothing else.
  void plotDrawsThreeRings() {
    window_.Press(kPlotButton);
    const SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, oracle::kLoadedRings);
    QCOMPARE(reading.strays, QList<QPoint>{});
    QCOMPARE(ExpectedFigure().Rings(), oracle::kLoadedRings);  // the tests' own arithmetic agrees

    // Spelled out once for one ring, pixel by pixel, on the window's own painting.
    const QImage shot = harness::Shot(window_.Surface());
    const QPoint centre = QPoint(149, 92) + QPoint(1, 1);  // inside the frame
    QCOMPARE(shot.pixelColor(centre), oracle::kSurfaceBack);
    for (const QPoint arm : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
      QCOMPARE(shot.pixelColor(centre + arm), oracle::kInk);
    }
    for (const QPoint corner : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
      QCOMPARE(shot.pixelColor(centre + corner), oracle::kSurfaceBack);
    }

    // Plot again: the same three rings, not more ink.
    window_.Press(kPlotButton);
    const SurfaceReading again = window_.Read();
    QCOMPARE(again.rings, oracle::kLoadedRings);
    QCOMPARE(again.strays, QList<QPoint>{});
  }

  // Every click scales the figure about the clicked pixel's middle and plots it afresh; the rings
  // land where the tests' own arithmetic puts them.
  void clicksScaleAboutThePointer_data() {
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<bool>("plot_first");
    QTest::addColumn<int>("ring_count");  // distinct rings the clicks leave
    const QList<Click> left = {Left(200, 60)};
    const QList<Click> right = {Right(60, 200)};
    const QList<Click> middle = {Middle(50, 200)};
    QTest::newRow("left, nothing plotted yet") << left << false << 3;
    QTest::newRow("left after Plot") << left << true << 3;
    QTest::newRow("shift does not change a left click")
        << QList<Click>{{Qt::LeftButton, {200, 60}, Qt::ShiftModifier}} << true << 3;
    QTest::newRow("right, nothing plotted yet") << right << false << 3;
    QTest::newRow("right after Plot") << right << true << 3;
    // No factor yet counts as 0: every point goes to the click.
    QTest::newRow("middle before any factor collapses, nothing plotted") << middle << false << 1;
    QTest::newRow("middle before any factor collapses, after Plot") << middle << true << 1;
    QTest::newRow("middle after left enlarges again")
        << QList<Click>{Left(200, 60), Middle(100, 150)} << true << 3;
    QTest::newRow("middle after right shrinks again")
        << QList<Click>{Right(60, 200), Middle(230, 40)} << false << 3;
    QTest::newRow("left then right about one pixel undo each other")
        << QList<Click>{Left(135, 123), Right(135, 123)} << true << 3;
    QTest::newRow("three lefts at the middle") << QList<Click>(3, Left(135, 123)) << false << 3;
    // (2, 5) lies 0.45 px left of its pixel's middle; 1.2 times that reaches the next pixel.
    QTest::newRow("left on the first ring's centre pixel")
        << QList<Click>{Left(149, 92)} << true << 3;
    QTest::newRow("collapsed, then enlarged about another pixel")
        << QList<Click>{Middle(50, 200), Left(100, 100)} << false << 1;
  }

  void clicksScaleAboutThePointer() {
    QFETCH(QList<Click>, clicks);
    QFETCH(bool, plot_first);
    QFETCH(int, ring_count);
    ExpectedFigure expected;
    if (plot_first) {
      window_.Press(kPlotButton);
      QCOMPARE(window_.Read().rings, oracle::kLoadedRings);
    }
    for (const Click& click : clicks) {
      window_.ClickSurface(click.button, click.at, click.modifiers);
      expected.Click(click.button, click.at);
    }
    const SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, expected.Rings());
    QCOMPARE(reading.strays, QList<QPoint>{});
    QCOMPARE(reading.rings.size(), ring_count);
  }

  // A ring whose centre pixel is clicked stays on it when the factor brings it no further than
  // the pixel's edge: always for a shrinking click, and for any click on a collapsed figure.
  void clickOnRingCentreKeepsIt_data() {
    QTest::addColumn<QList<Click>>("before");
    QTest::addColumn<Click>("click");
    QTest::addColumn<QPoint>("ring");
    QTest::newRow("right on (2, 5)") << QList<Click>{} << Right(149, 92) << QPoint(149, 92);
    QTest::newRow("right on (-2, -5)") << QList<Click>{} << Right(121, 154) << QPoint(121, 154);
    QTest::newRow("middle keeps a right click's factor")
        << QList<Click>{Right(121, 92)} << Middle(121, 92) << QPoint(121, 92);
    QTest::newRow("left on a collapsed figure")
        << QList<Click>{Middle(60, 200)} << Left(60, 200) << QPoint(60, 200);
    QTest::newRow("middle on a collapsed figure")
        << QList<Click>{Middle(60, 200)} << Middle(60, 200) << QPoint(60, 200);
  }

  void clickOnRingCentreKeepsIt() {
    QFETCH(QList<Click>, before);
    QFETCH(Click, click);
    QFETCH(QPoint, ring);
    window_.Press(kPlotButton);
    for (const Click& earlier : before) window_.ClickSurface(earlier.button, earlier.at);
    QVERIFY2(window_.Read().rings.contains(ring), "no ring on the pixel before the click");

    window_.ClickSurface(click.button, click.at);
    const SurfaceReading reading = window_.Read();
    QVERIFY2(reading.rings.contains(ring),
             qPrintable(QStringLiteral("%1 rings, none at the click").arg(reading.rings.size())));
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

  // Points too big for single precision, infinite or not a number are left out of the plot;
  // the others are still drawn, and a fresh load brings every point back.
  void undrawablePointsAreSkipped_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("x beyond single precision") << 1 << 1e39 << 5.0;
    QTest::newRow("y far beyond single precision") << 0 << 2.0 << -1e300;
    QTest::newRow("x infinite") << 2 << inf << -5.0;
    QTest::newRow("y minus infinity") << 0 << 2.0 << -inf;
    QTest::newRow("x not a number") << 1 << std::nan("") << 5.0;
    QTest::newRow("largest single, off the surface") << 2 << -2.0 << double(FLT_MAX);
  }

  void undrawablePointsAreSkipped() {
    QFETCH(int, index);
    QFETCH(double, x);
    QFETCH(double, y);
    SetPoint(window_.figure(), index, x, y);
    ExpectedFigure expected;
    expected.SetPoint(index, x, y);

    window_.Press(kPlotButton);
    SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, expected.Rings());
    QCOMPARE(reading.rings.size(), 2);
    QCOMPARE(reading.strays, QList<QPoint>{});

    window_.window()->Form_Load();
    window_.Press(kPlotButton);
    reading = window_.Read();
    QCOMPARE(reading.rings, oracle::kLoadedRings);
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

  // Enlarging clicks at a corner carry the figure past the single-precision range; the window
  // keeps plotting nothing, and as many shrinking clicks there bring the rings back.
  void farAwayAndBack() {
    constexpr int kClicks = 500;
    const QPoint corner(0, 0);
    ExpectedFigure expected;
    for (int i = 0; i < kClicks; ++i) {
      window_.ClickSurface(Qt::LeftButton, corner);
      expected.Click(Qt::LeftButton, corner);
    }
    QVERIFY(std::fabs(window_.figure().Pt1X.ToDouble()) >
            FLT_MAX);  // really beyond single precision
    SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, QList<QPoint>{});
    QCOMPARE(reading.strays, QList<QPoint>{});

    window_.Press(kPlotButton);
    QCOMPARE(window_.Read().rings, QList<QPoint>{});

    for (int i = 0; i < kClicks; ++i) {
      window_.ClickSurface(Qt::RightButton, corner);
      expected.Click(Qt::RightButton, corner);
    }
    reading = window_.Read();
    QCOMPARE(reading.rings, expected.Rings());
    QCOMPARE(reading.rings, oracle::kLoadedRings);
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

 private:
  harness::ScalingWindow window_;
};

QTEST_MAIN(ScalingPlotTest)
#include "test_scaling_plot.moc"
