// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The figure enlarged without end: thousands of left clicks carry the points past single
// precision, where they can no longer be drawn, and on past double precision to infinity. The
// window must keep drawing what can be drawn, paint nothing else, and keep answering.

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "tests/stress/stress_support.h"
#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"

using controls::kMoveButton;
using controls::kPauseButton;
using controls::kPlotButton;

namespace {

// Far more clicks than the roughly 3900 at 1.2 each that take a distance of a few units past
// the largest double.
constexpr int kMostClicks = 6000;

std::array<const LooseValue*, 6> Coordinates(const Figure& figure) {
  return {&figure.Pt1X, &figure.Pt1Y, &figure.Pt2X, &figure.Pt2Y, &figure.Pt3X, &figure.Pt3Y};
}

// After every click while the points leave the surface, then now and then.
bool Checkpoint(int clicks) {
  return clicks <= 100 || clicks % 200 == 0;
}

bool AllInfinite(const Figure& figure) {
  const auto coordinates = Coordinates(figure);
  return std::all_of(coordinates.begin(), coordinates.end(),
                     [](const LooseValue* c) { return std::isinf(c->ToDouble()); });
}

bool NoneFinite(const Figure& figure) {
  const auto coordinates = Coordinates(figure);
  return std::none_of(coordinates.begin(), coordinates.end(),
                      [](const LooseValue* c) { return std::isfinite(c->ToDouble()); });
}

// Whether no coordinate of any point fits in single precision any more.
bool AllBeyondSingle(const Figure& figure) {
  const auto coordinates = Coordinates(figure);
  return std::all_of(coordinates.begin(), coordinates.end(), [](const LooseValue* c) {
    return !(std::fabs(c->ToDouble()) <= double(FLT_MAX));
  });
}

}  // namespace

class OverflowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { stress::WatchWarnings(); }
  void init() { QVERIFY(window_.Open()); }
  void cleanup() {
    window_.Close();
    const QStringList warnings = stress::TakeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
  }

  // Left clicks at a corner, far from all three points, until every coordinate is infinite;
  // then right and middle clicks and walk steps on the infinite figure. Rings show while the
  // points are on the surface, nothing once they are beyond it, and the window still plots.
  void enlargeUntilInfinite() {
    const QPoint corner(0, 0);
    const Figure& figure = window_.figure();
    window_.Press(kPlotButton);
    int clicks = 0;
    int beyond_single_at = 0;
    while (clicks < kMostClicks && !AllInfinite(figure)) {
      window_.ClickSurface(Qt::LeftButton, corner);
      ++clicks;
      if (!beyond_single_at && AllBeyondSingle(figure)) beyond_single_at = clicks;
      if (Checkpoint(clicks)) QVERIFY2(SurfaceShowsFigure(), qPrintable(Where(clicks)));
    }
    qInfo("past single precision after %d clicks, infinite after %d", beyond_single_at, clicks);
    QVERIFY2(AllInfinite(figure), qPrintable(oracle::Describe(figure)));
    // Double precision holds the points well past the single-precision range.
    QVERIFY2(beyond_single_at > 0 && beyond_single_at < clicks,
             qPrintable(QStringLiteral("past single precision after %1 clicks, infinite after %2")
                            .arg(beyond_single_at)
                            .arg(clicks)));
    // Every point lies right of and below the corner, so each ran off that way.
    for (const LooseValue* x : {&figure.Pt1X, &figure.Pt2X, &figure.Pt3X}) {
      QVERIFY(x->ToDouble() > 0);
    }
    for (const LooseValue* y : {&figure.Pt1Y, &figure.Pt2Y, &figure.Pt3Y}) {
      QVERIFY(y->ToDouble() < 0);
    }
    QCOMPARE(stress::SurfaceMismatch(harness::Shot(window_.Surface()), {}), QString());

    // Shrinking, repeating the factor and walking cannot bring an infinite point back.
    for (int i = 0; i < 300; ++i) window_.ClickSurface(Qt::RightButton, {i % 271, (7 * i) % 247});
    for (int i = 0; i < 100; ++i) window_.ClickSurface(Qt::MiddleButton, {135, 123});
    window_.Press(kMoveButton);
    for (int i = 0; i < 300; ++i) window_.Tick();
    window_.Press(kPauseButton);
    for (int i = 0; i < 100; ++i) window_.ClickSurface(Qt::LeftButton, {200, 60});
    QVERIFY2(NoneFinite(figure), qPrintable(oracle::Describe(figure)));
    QVERIFY2(SurfaceShowsFigure(), qPrintable(Where(clicks)));
    QVERIFY(oracle::RingCentres(figure).isEmpty());

    // The window still answers: a point put back on the surface is plotted and reaches the
    // screen, and the event loop runs a posted call.
    window_.figure().Pt2X = Whole(3);
    window_.figure().Pt2Y = Whole(-4);
    window_.Press(kPlotButton);
    const oracle::SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, oracle::RingCentres(figure));
    QCOMPARE(reading.rings.size(), 1);
    QCOMPARE(reading.strays, QList<QPoint>{});
    bool ran = false;
    QTimer::singleShot(0, window_.window(), [&] { ran = true; });
    QTRY_VERIFY(ran);
  }

  // Enlarging about one point's own position keeps it there, drawn, while another point is
  // carried past every range: the overflowing point takes nothing else with it.
  void enlargingAboutAPointKeepsItDrawn() {
    const QPoint at(60, 200);
    const Figure& figure = window_.figure();
    // No factor yet: a middle click gathers every point on the click.
    window_.ClickSurface(Qt::MiddleButton, at);
    QCOMPARE(window_.Read().rings, QList<QPoint>{at});
    // One step of the walk takes the first point off it.
    window_.Press(kMoveButton);
    window_.Press(kPauseButton);
    QCOMPARE(oracle::Ordered(oracle::RingCentres(figure)).size(), 2);

    int clicks = 0;
    while (clicks < kMostClicks && !std::isinf(figure.Pt1X.ToDouble())) {
      window_.ClickSurface(Qt::LeftButton, at);
      ++clicks;
      if (Checkpoint(clicks)) {
        QVERIFY2(SurfaceShowsFigure(), qPrintable(Where(clicks)));
        QVERIFY2(oracle::RingCentres(figure).contains(at), qPrintable(Where(clicks)));
      }
    }
    qInfo("the walked point overflowed after %d clicks", clicks);
    QVERIFY2(std::isinf(figure.Pt1X.ToDouble()), qPrintable(oracle::Describe(figure)));
    QVERIFY2(SurfaceShowsFigure(), qPrintable(Where(clicks)));
    QCOMPARE(oracle::RingCentres(figure), (QList<QPoint>{at, at}));

    // A tick walks the infinite point on into NaN; a shrinking click about the same place.
    window_.Tick();
    window_.ClickSurface(Qt::RightButton, at);
    const oracle::SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, QList<QPoint>{at});
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

 private:
  // Whether the surface shows the rings of the figure's drawable points and nothing else; what
  // differs is kept for the failure message.
  bool SurfaceShowsFigure() {
    mismatch_ = stress::SurfaceMismatch(harness::Shot(window_.Surface()),
                                        oracle::RingCentres(window_.figure()));
    return mismatch_.isEmpty();
  }

  QString Where(int clicks) {
    return QStringLiteral("after %1 clicks: %2; figure %3")
        .arg(clicks)
        .arg(mismatch_, oracle::Describe(window_.figure()));
  }

  harness::ScalingWindow window_;
  QString mismatch_;
};

QTEST_MAIN(OverflowTest)
#include "test_overflow.moc"
