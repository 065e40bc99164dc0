// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// A drawing surface on its own: what one repaint shows of several drawing calls made before it,
// as an animation's step clears and draws several circles between two repaints.

#include <QImage>
#include <QTest>

#include "common/rgb_color.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/window.h"

namespace {

// The surface's inner area is 200 pixels square behind a one-pixel frame, and its user units are
// its pixels: the user point (x, y) is the widget pixel (x + 1, y + 1).
constexpr int kInnerSide = 200;
constexpr int kFrame = 1;
constexpr float kRow = 100;
constexpr float kRadius = 20;
const QColor kBack(Qt::white);
const QColor kFill(Qt::red);
const QColor kOutline(Qt::black);  // the surface's foreground colour

// One call on the surface: a circle at (x, kRow) filled or hollow, a Cls, or a repaint.
struct Step {
  enum Kind { Filled, Hollow, Clear, Repaint } kind;
  float x = 0;
};

QPoint Centre(float x) {
  return QPoint(int(x) + kFrame, int(kRow) + kFrame);
}

// Whether the row through a circle's centre crosses an outline on the circle's left edge.
bool OutlineLeftOf(const QImage& shot, float x) {
  const QPoint centre = Centre(x);
  for (int dx = int(kRadius) - 3; dx <= int(kRadius) + 3; ++dx) {
    if (shot.pixelColor(centre.x() - dx, centre.y()) == kOutline) return true;
  }
  return false;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Step>)

class PictureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void oneRepaintAfterSeveralCalls_data() {
    QTest::addColumn<QList<Step>>("steps");
    // What the circles at x = 50 and x = 150 show at their centres afterwards.
    QTest::addColumn<QColor>("left_centre");
    QTest::addColumn<QColor>("right_centre");
    // Where a hollow circle's outline must show, its centre's x; 0 for none.
    QTest::addColumn<int>("hollow_at");
    QTest::newRow("a hollow circle after a filled one stays hollow")
        << QList<Step>{{Step::Filled, 50}, {Step::Hollow, 150}} << kFill << kBack << 150;
    QTest::newRow("a filled circle after a hollow one is filled")
        << QList<Step>{{Step::Hollow, 50}, {Step::Filled, 150}} << kBack << kFill << 50;
    QTest::newRow("a circle cleared before any repaint never shows")
        << QList<Step>{{Step::Filled, 50}, {Step::Clear}, {Step::Filled, 150}} << kBack << kFill
        << 0;
    QTest::newRow("a circle shown, then cleared with the next drawn")
        << QList<Step>{{Step::Filled, 50}, {Step::Repaint}, {Step::Clear}, {Step::Filled, 150}}
        << kBack << kFill << 0;
    QTest::newRow("a repaint between two circles keeps both")
        << QList<Step>{{Step::Filled, 50}, {Step::Repaint}, {Step::Filled, 150}} << kFill << kFill
        << 0;
  }

  void oneRepaintAfterSeveralCalls() {
    QFETCH(QList<Step>, steps);
    QFETCH(QColor, left_centre);
    QFETCH(QColor, right_centre);
    QFETCH(int, hollow_at);
    toolkit::Window window(QStringLiteral("Surface"), 4500, 4500);
    const int side = (kInnerSide + 2 * kFrame) * toolkit::kTwipsPerPixel;
    auto* surface = new toolkit::PictureBoxWidget(&window, "Surface", {0, 0, side, side},
                                                  MakeColor(255, 255, 255));
    surface->Scale(0, 0, kInnerSide, kInnerSide);
    surface->SetFillColour(MakeColor(255, 0, 0));
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Filled:
        case Step::Hollow:
          surface->SetFillStyle(step.kind == Step::Filled ? toolkit::FillStyle::Solid
                                                          : toolkit::FillStyle::Transparent);
          surface->Circle(step.x, kRow, kRadius);
          break;
        case Step::Clear:
          surface->Cls();
          break;
        case Step::Repaint:
          surface->grab();
          break;
      }
    }
    const QImage shot = surface->grab().toImage();
    QCOMPARE(shot.pixelColor(Centre(50)), left_centre);
    QCOMPARE(shot.pixelColor(Centre(150)), right_centre);
    if (hollow_at != 0) {
      QVERIFY2(OutlineLeftOf(shot, float(hollow_at)), "the hollow circle's outline is missing");
    }
  }
};

QTEST_MAIN(PictureBoxTest)
#include "test_picture_box.moc"
