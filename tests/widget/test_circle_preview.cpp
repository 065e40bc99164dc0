// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The size bar's disc preview on the drawing surface.

#include <QTest>
#include <cmath>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/samples.h"

using controls::kLevelBars;
using harness::DragSlack;
using harness::DragThumbTo;
using harness::Gesture;
using harness::OnScreen;
using harness::Rgb;
using harness::Shot;

namespace {

// The surface's centre and inner area in its own pixels. The user scale runs -100..100 across
// 311 pixels.
constexpr QPoint kCentre = oracle::kDiscCentre;
constexpr QRect kInner = oracle::kDiscInner;
constexpr double kPixelsPerUnit = 311.0 / 200.0;
const QColor kOutline = Rgb(0, 0, 0);

// How far a disc reaches from the centre along one direction, up to the edge of the inner area:
// the distance to the last pixel that is not background.
int Reach(const QImage& shot, const QColor& background, QPoint step) {
  int distance = 0;
  QPoint at = kCentre;
  while (kInner.contains(at + step) && shot.pixelColor(at + step) != background) {
    at += step;
    ++distance;
  }
  return distance;
}

}  // namespace

class CirclePreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(window_.Open());
    picture_ = window_.Control(controls::kDiscSurface);
    size_bar_ = window_.Bar(controls::kSizeBar);
    QVERIFY(picture_ && size_bar_);
  }
  void cleanup() { window_.Close(); }

  void sizeDragDrawsDisc_data() {
    QTest::addColumn<QList<int>>("levels");  // drag targets for red, green, blue; -1: no drag
    QTest::addColumn<int>("size");
    // The bar starts at 50: reaching 50 by a drag needs a drag away first.
    QTest::addColumn<int>("size_before");  // -1: no drag before
    QTest::newRow("before any level: black on white") << QList<int>{-1, -1, -1} << 30 << -1;
    QTest::newRow("mixed colour") << QList<int>{200, 60, 120} << 70 << -1;
    QTest::newRow("one level") << QList<int>{-1, 255, -1} << 20 << -1;
    QTest::newRow("middle size, back from another") << QList<int>{-1, 128, 255} << 50 << 80;
    QTest::newRow("largest reaches the sides") << QList<int>{100, -1, 30} << 100 << -1;
    QTest::newRow("smallest is a dot") << QList<int>{40, 90, 250} << 1 << -1;
  }

  void sizeDragDrawsDisc() {
    QFETCH(QList<int>, levels);
    QFETCH(int, size);
    QFETCH(int, size_before);
    int level[3] = {0, 0, 0};
    for (int channel = 0; channel < 3; ++channel) {
      if (levels[channel] < 0) continue;
      level[channel] = DragThumbTo(window_.Bar(kLevelBars[channel]), levels[channel]);
      QVERIFY(level[channel] > 0);
    }
    const QColor mixed = Rgb(level[0], level[1], level[2]);
    const QColor background = Rgb(255 - level[0], 255 - level[1], 255 - level[2]);
    const QColor frame = Shot(picture_).pixelColor(0, kCentre.y());
    if (size_before > 0) DragThumbTo(size_bar_, size_before);

    const int v = DragThumbTo(size_bar_, size);
    QVERIFY2(qAbs(v - size) <= DragSlack(size_bar_),
             qPrintable(QStringLiteral("drag to %1 reached %2").arg(size).arg(v)));
    QCOMPARE(window_.Control(controls::kSizeLabel)->property("text").toString(),
             QString::number(v));

    const QImage shot = Shot(picture_);
    QCOMPARE(harness::Await([&] { return OnScreen(picture_); }, shot), shot);

    for (const QPoint corner :
         {kInner.topLeft(), kInner.topRight(), kInner.bottomLeft(), kInner.bottomRight()}) {
      QCOMPARE(shot.pixelColor(corner), background);
    }
    QCOMPARE(shot.pixelColor(0, kCentre.y()), frame);  // the frame is not painted over

    const double radius = kPixelsPerUnit * v;
    if (v == 1) {
      // A dot a few pixels across on the centre.
      const int across = Reach(shot, background, {-1, 0}) + 1 + Reach(shot, background, {1, 0});
      const int down = Reach(shot, background, {0, -1}) + 1 + Reach(shot, background, {0, 1});
      QVERIFY2(across >= 2 && across <= 5, qPrintable(QString::number(across)));
      QVERIFY2(down >= 2 && down <= 5, qPrintable(QString::number(down)));
      return;
    }

    QCOMPARE(shot.pixelColor(kCentre), mixed);
    // Round on screen: the same radius in pixels every way, ending in a one-pixel outline. Where
    // the disc is taller than the surface it runs off the top and bottom.
    const int room_up_down = kCentre.y() - kInner.top();
    QCOMPARE(kInner.bottom() - kCentre.y(), room_up_down);
    for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
      const int reach = Reach(shot, background, step);
      if (step.x() == 0 && radius > room_up_down) {
        QCOMPARE(reach, room_up_down);
        continue;
      }
      QVERIFY2(std::abs(reach - radius) <= 1.0,
               qPrintable(QStringLiteral("reach %1 for radius %2").arg(reach).arg(radius)));
      QCOMPARE(shot.pixelColor(kCentre + step * reach), kOutline);
      QCOMPARE(shot.pixelColor(kCentre + step * (reach - 1)), mixed);
      QCOMPARE(shot.pixelColor(kCentre + step * (reach / 2)), mixed);
    }
    if (v == 100) {
      // Size 100 spans the whole width: outline on the first and last inner column.
      QCOMPARE(shot.pixelColor(kInner.left(), kCentre.y()), kOutline);
      QCOMPARE(shot.pixelColor(kInner.right(), kCentre.y()), kOutline);
    }
  }

  // Arrows, track, keys and wheel move the size bar but draw nothing and keep Label4.
  void otherSizeInputDrawsNothing_data() {
    QTest::addColumn<QList<Gesture>>("gestures");
    QTest::addColumn<bool>("disc_first");  // whether a dragged disc is already there
    const QList<Gesture> arrows = {Gesture::kAddArrow, Gesture::kAddArrow, Gesture::kSubArrow};
    const QList<Gesture> track = {Gesture::kAddTrack};
    const QList<Gesture> keys = {Gesture::kKeyForward, Gesture::kKeyPageDown, Gesture::kKeyEnd};
    const QList<Gesture> wheel = {Gesture::kWheelTowardUser};
    const QList<Gesture> home = {Gesture::kKeyHome};
    QTest::newRow("arrow clicks, plain surface") << arrows << false;
    QTest::newRow("arrow clicks over a disc") << arrows << true;
    QTest::newRow("track click, plain surface") << track << false;
    QTest::newRow("track click over a disc") << track << true;
    QTest::newRow("keys over a disc") << keys << true;
    QTest::newRow("Home key over a disc") << home << true;
    QTest::newRow("wheel, plain surface") << wheel << false;
  }

  void otherSizeInputDrawsNothing() {
    QFETCH(QList<Gesture>, gestures);
    QFETCH(bool, disc_first);
    // A level first, so that any drawing would show against the plain white surface.
    QVERIFY(DragThumbTo(window_.Bar(controls::kRedBar), 200) > 0);
    if (disc_first) QVERIFY(DragThumbTo(size_bar_, 30) != 50);
    const QImage before = Shot(picture_);
    const QString caption = window_.Control(controls::kSizeLabel)->property("text").toString();
    QCOMPARE(caption, disc_first ? QString::number(size_bar_->value()) : QStringLiteral("size"));
    const int value = size_bar_->value();

    harness::Perform(size_bar_, gestures);
    QVERIFY(size_bar_->value() != value);
    QCOMPARE(Shot(picture_), before);
    QCOMPARE(window_.Control(controls::kSizeLabel)->property("text").toString(), caption);
  }

  void levelDragAfterDiscKeepsDrawing() {
    QVERIFY(DragThumbTo(window_.Bar(controls::kRedBar), 200) > 0);
    QVERIFY(DragThumbTo(size_bar_, 40) != 50);
    const QImage before = Shot(picture_);

    const int green = DragThumbTo(window_.Bar(controls::kGreenBar), 100);
    QVERIFY(green > 0);
    QVERIFY(DragThumbTo(window_.Bar(controls::kRedBar), 0) == 0);
    // The drags took: the swatch shows the new mix, while the surface keeps the old disc.
    QWidget* swatch = window_.Control(controls::kMixedSwatch);
    const auto swatch_pixel = [&] { return harness::OnScreenPixel(swatch, oracle::kMixedSample); };
    QCOMPARE(harness::Await(swatch_pixel, Rgb(0, green, 0)), Rgb(0, green, 0));
    QCOMPARE(Shot(picture_), before);
    QCOMPARE(OnScreen(picture_), before);
  }

  // A new size drag starts from a cleared surface in the current colours.
  void newDiscReplacesOld() {
    QVERIFY(DragThumbTo(window_.Bar(controls::kRedBar), 200) > 0);
    const int large = DragThumbTo(size_bar_, 90);
    QVERIFY(large > 80);
    const int green = DragThumbTo(window_.Bar(controls::kGreenBar), 180);
    QVERIFY(green > 0);
    const int small = DragThumbTo(size_bar_, 15);
    QVERIFY(small < 20);

    const int red = window_.Bar(controls::kRedBar)->value();
    const QColor background = Rgb(255 - red, 255 - green, 255);
    const QImage shot = Shot(picture_);
    QCOMPARE(shot.pixelColor(kCentre), Rgb(red, green, 0));
    // Halfway between the small disc and where the large one ended: background again.
    const int between = int(kPixelsPerUnit * (small + large) / 2);
    QCOMPARE(shot.pixelColor(kCentre - QPoint(between, 0)), background);
    QCOMPARE(shot.pixelColor(kCentre + QPoint(between, 0)), background);
    QCOMPARE(shot.pixelColor(kInner.topLeft()), background);
  }

  void drawingSurvivesHideAndShow() {
    QVERIFY(DragThumbTo(window_.Bar(controls::kBlueBar), 150) > 0);
    QVERIFY(DragThumbTo(size_bar_, 60) != 50);
    const QImage drawn = Shot(picture_);
    QCOMPARE(harness::Await([&] { return OnScreen(picture_); }, drawn), drawn);
    QVERIFY(drawn.pixelColor(kCentre) != drawn.pixelColor(kInner.topLeft()));

    window_.window()->hide();
    window_.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.window()));
    picture_->repaint();
    QCOMPARE(harness::Await([&] { return OnScreen(picture_); }, drawn), drawn);
  }

 private:
  harness::ColourWindow window_;
  QWidget* picture_ = nullptr;
  QScrollBar* size_bar_ = nullptr;
};

QTEST_MAIN(CirclePreviewTest)
#include "test_circle_preview.moc"
