// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The tests' own arithmetic for the scaling surface and their ring reader, on pictures drawn here
// by hand: every widget, stress and end-to-end check of the rings rests on them.

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <tuple>

#include "tests/support/expected_figure.h"
#include "tests/support/plane.h"
#include "tests/support/ring_pieces.h"
#include "tests/support/ring_reader.h"

namespace {

// A shot of the surface, frame included, with a ring drawn about each of `centres` as the
// program draws them: the four arms in ink, cut by the edge of the inner area.
QImage Picture(const QList<QPoint>& centres) {
  QImage picture(oracle::kInnerSize + QSize(2, 2), QImage::Format_RGB32);
  picture.fill(oracle::kFrame);
  const QRect inner(QPoint(1, 1), oracle::kInnerSize);
  QPainter(&picture).fillRect(inner, oracle::kSurfaceBack);
  for (const QPoint centre : centres) {
    for (const QPoint arm : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
      const QPoint at = inner.topLeft() + centre + arm;
      if (inner.contains(at)) picture.setPixelColor(at, oracle::kInk);
    }
  }
  return picture;
}

// The square 2r + 1 pixels across about `centre`.
QRect Square(QPoint centre, int r) {
  return {centre - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)};
}

// Where the loaded points fall on the inner area at 2 and 3 device pixels per pixel, by hand:
// 542 x 494 and 813 x 741 device pixels, x = (c + 20) * width / 40 and y = (20 - c) * height / 40
// rounded down. Their rings are 2 * floor(0.2 * width / 40) + 1 device pixels across: 5 and 9.
const QList<QPoint> kLoaded2x = {{298, 185}, {243, 185}, {243, 308}};
const QList<QPoint> kLoaded3x = {{447, 277}, {365, 277}, {365, 463}};

}  // namespace

class TestSurfaceOracle : public QObject {
  Q_OBJECT

 private slots:
  void planeRoundTrip();
  void loadedRings();
  void read_data();
  void read();
  void readPieces_data();
  void readPieces();
};

// A click on any pixel stands for a point that a drawing puts back on that pixel, and the
// corners of the plane fall on the corners of the inner area.
void TestSurfaceOracle::planeRoundTrip() {
  const oracle::PlaneMap plane = oracle::ScalingPlane();
  for (int y = 0; y < oracle::kInnerSize.height(); ++y) {
    for (int x = 0; x < oracle::kInnerSize.width(); ++x) {
      QCOMPARE(plane.Pixel(plane.Point({x, y})), QPoint(x, y));
      QCOMPARE(plane.Pixel(oracle::ClickedPoint({x, y})), QPoint(x, y));
    }
  }
  QCOMPARE(plane.Pixel({-20, 20}), QPoint(0, 0));
  QCOMPARE(plane.Pixel({20, -20}), QPoint(271, 247));
  QCOMPARE(plane.Place({0, 0}), QPointF(135.5, 123.5));
  // So too on the device pixels of a dense screen.
  for (const int density : {2, 3}) {
    const oracle::PlaneMap dense =
        oracle::ScalingPlane(QRect(QPoint(), oracle::kInnerSize * density));
    for (int y = 0; y < dense.area.height(); ++y) {
      for (int x = 0; x < dense.area.width(); ++x) {
        QCOMPARE(dense.Pixel(oracle::ClickedPoint({x, y}, dense)), QPoint(x, y));
      }
    }
  }
}

// The loaded points (2, 5), (-2, 5), (-2, -5) by hand: x = (c + 20) * 271 / 40 and
// y = (20 - c) * 247 / 40, rounded down; at 2x and 3x as kLoaded2x and kLoaded3x say.
void TestSurfaceOracle::loadedRings() {
  QCOMPARE(oracle::ExpectedFigure().Rings(), oracle::kLoadedRings);
  oracle::ExpectedFigure figure;
  figure.Click(Qt::LeftButton, {40, 200});
  QVERIFY(figure.Rings() != oracle::kLoadedRings);
  figure.Click(Qt::RightButton, {40, 200});
  QCOMPARE(figure.Rings(), oracle::kLoadedRings);
  // The same points on dense inner areas, and the rings' radius there.
  for (const auto& [density, loaded, radius] :
       {std::tuple(2, kLoaded2x, 2), std::tuple(3, kLoaded3x, 4)}) {
    const QSize size = oracle::kInnerSize * density;
    const oracle::PlaneMap plane = oracle::ScalingPlane(QRect(QPoint(), size));
    const oracle::ExpectedFigure loaded_figure;
    for (int i = 0; i < 3; ++i) QCOMPARE(plane.Pixel(loaded_figure.Point(i)), loaded[i]);
    QCOMPARE(oracle::RingRadius(size.width()), radius);
  }
}

void TestSurfaceOracle::read_data() {
  QTest::addColumn<QList<QPoint>>("centres");
  QTest::addColumn<QList<QPoint>>("rings");  // the whole ones the reader lists
  QTest::addColumn<int>("strays");
  QTest::addColumn<bool>("separate");  // whether the reader alone can tell them apart

  QTest::newRow("blank") << QList<QPoint>{} << QList<QPoint>{} << 0 << true;
  QTest::newRow("loaded") << oracle::kLoadedRings << oracle::kLoadedRings << 0 << true;
  QTest::newRow("listed row by row") << QList<QPoint>{{200, 30}, {10, 30}, {5, 20}}
                                     << QList<QPoint>{{5, 20}, {10, 30}, {200, 30}} << 0 << true;
  QTest::newRow("coinciding count once")
      << QList<QPoint>{{50, 50}, {50, 50}} << QList<QPoint>{{50, 50}} << 0 << true;
  QTest::newRow("sharing an arm") << QList<QPoint>{{100, 100}, {102, 100}}
                                  << QList<QPoint>{{100, 100}, {102, 100}} << 0 << false;
  // Each centre lies on the other's arm, so neither reads as a whole ring.
  QTest::newRow("on each other's arms")
      << QList<QPoint>{{100, 100}, {101, 100}} << QList<QPoint>{} << 8 << false;
  QTest::newRow("cut by the left edge")
      << QList<QPoint>{{0, 50}, {-1, 60}} << QList<QPoint>{} << 4 << false;
  QTest::newRow("cut by the bottom right corner")
      << QList<QPoint>{{270, 246}, {271, 100}} << QList<QPoint>{} << 3 << false;
  QTest::newRow("whole beside cut")
      << QList<QPoint>{{1, 1}, {0, 10}} << QList<QPoint>{{1, 1}} << 3 << false;
}

// The reader lists the whole rings and counts the rest as strays; the comparison with expected
// rings accepts exactly the rings drawn, cut or overlapping, and nothing a pixel off.
void TestSurfaceOracle::read() {
  QFETCH(QList<QPoint>, centres);
  QFETCH(QList<QPoint>, rings);
  QFETCH(int, strays);
  QFETCH(bool, separate);

  const oracle::SurfaceReading reading = oracle::ReadSurface(Picture(centres));
  QCOMPARE(reading.rings, rings);
  QCOMPARE(reading.strays.size(), strays);
  QCOMPARE(reading.MismatchWith(centres), QString());
  QCOMPARE(oracle::RingsSeparate(centres), separate);
  for (const QPoint shift : {QPoint(1, 0), QPoint(0, -1)}) {
    QList<QPoint> moved = centres;
    for (QPoint& centre : moved) centre += shift;
    if (!centres.isEmpty()) QVERIFY(!reading.MismatchWith(moved).isEmpty());
  }
  QVERIFY(centres.isEmpty() == reading.MismatchWith({}).isEmpty());
  // The same reading from a picture in which the inner area starts elsewhere, as in a screenshot.
  QImage screen(640, 480, QImage::Format_RGB32);
  screen.fill(Qt::white);
  QPainter(&screen).drawImage(QPoint(16, 32), Picture(centres));
  const oracle::SurfaceReading again = oracle::ReadSurface(screen, {17, 33});
  QCOMPARE(again.rings, rings);
  QCOMPARE(again.strays.size(), strays);
}

void TestSurfaceOracle::readPieces_data() {
  QTest::addColumn<int>("density");
  QTest::addColumn<QList<QRect>>("outlines");  // squares outlined in ink
  QTest::addColumn<QList<QRect>>("fills");     // squares filled with ink
  QTest::addColumn<QList<QPoint>>("gaps");     // pixels put back in the back colour
  QTest::addColumn<QList<QPoint>>("stains");   // pixels in the frame's grey
  QTest::addColumn<QList<QPoint>>("centres");  // where the rings should be
  QTest::addColumn<int>("tolerance");
  QTest::addColumn<QString>("fault");  // part of what is wrong; empty when all is right

  const auto rings = [](const QList<QPoint>& centres, int r) {
    QList<QRect> squares;
    for (const QPoint centre : centres) squares << Square(centre, r);
    return squares;
  };
  const QList<QRect> none;
  const QList<QPoint> clean;
  const QList<QRect> whole2x = rings(kLoaded2x, 2);
  const QList<QRect> whole3x = rings(kLoaded3x, 4);
  const QPoint right(1, 0);

  QTest::newRow("2x whole") << 2 << whole2x << none << clean << clean << kLoaded2x << 0
                            << QString();
  QTest::newRow("3x whole") << 3 << whole3x << none << clean << clean << kLoaded3x << 0
                            << QString();
  QTest::newRow("3x a pixel off, within a pixel")
      << 3 << rings({kLoaded3x[0] + right, kLoaded3x[1], kLoaded3x[2]}, 4) << none << clean << clean
      << kLoaded3x << 1 << QString();
  QTest::newRow("3x a pixel off, placed exactly")
      << 3 << rings({kLoaded3x[0] + right, kLoaded3x[1], kLoaded3x[2]}, 4) << none << clean << clean
      << kLoaded3x << 0 << QStringLiteral("no ring round point 1 (447,277)");
  QTest::newRow("2x one ring at the standard size")
      << 2 << rings({kLoaded2x[0]}, 1) + rings(kLoaded2x.mid(1), 2) << none << clean << clean
      << kLoaded2x << 0 << QStringLiteral("ring 1 is 3x3, not 5x5");
  QTest::newRow("3x one ring drawn at 2x and scaled")
      << 3 << rings(kLoaded3x.mid(0, 2), 4) + rings({kLoaded3x[2]}, 3) << none << clean << clean
      << kLoaded3x << 0 << QStringLiteral("ring 3 is 7x7, not 9x9");
  // Cut on both sides of its middle row, the outline falls apart into two halves.
  QTest::newRow("2x one ring in fragments")
      << 2 << whole2x << none << clean
      << QList<QPoint>{kLoaded2x[1] - QPoint(2, 0), kLoaded2x[1] + QPoint(2, 0)} << kLoaded2x << 0
      << QStringLiteral("4 pieces of ink, not 3");
  QTest::newRow("3x one ring filled")
      << 3 << whole3x << QList<QRect>{Square(kLoaded3x[1], 4)} << clean << clean << kLoaded3x << 0
      << QStringLiteral("ring 2 is filled");
  QTest::newRow("2x one ring missing")
      << 2 << rings(kLoaded2x.mid(0, 2), 2) << none << clean << clean << kLoaded2x << 0
      << QStringLiteral("no ring round point 3");
  QTest::newRow("2x a stray dot of ink")
      << 2 << whole2x << QList<QRect>{QRect(10, 10, 1, 1)} << clean << clean << kLoaded2x << 0
      << QStringLiteral("4 pieces of ink, not 3");
  QTest::newRow("3x a stray grey pixel")
      << 3 << whole3x << none << clean << QList<QPoint>{{700, 600}} << kLoaded3x << 0
      << QStringLiteral("1 pixels neither ink nor the back colour");
}

// The dense reading accepts exactly one hollow ring of the density's size about each point and
// names what is wrong otherwise; the pictures put the inner area inside a larger screenshot.
void TestSurfaceOracle::readPieces() {
  QFETCH(int, density);
  QFETCH(QList<QRect>, outlines);
  QFETCH(QList<QRect>, fills);
  QFETCH(QList<QPoint>, gaps);
  QFETCH(QList<QPoint>, stains);
  QFETCH(QList<QPoint>, centres);
  QFETCH(int, tolerance);
  QFETCH(QString, fault);

  const QRect inner(QPoint(48, 96), oracle::kInnerSize * density);
  QImage screen(inner.size() + QSize(100, 150), QImage::Format_RGB32);
  screen.fill(Qt::white);
  {
    QPainter painter(&screen);
    painter.fillRect(inner, oracle::kSurfaceBack);
    painter.translate(inner.topLeft());
    painter.setPen(oracle::kInk);
    // Without antialiasing a pen one pixel wide outlines a w x h rectangle on w + 1 x h + 1.
    for (const QRect& square : outlines) painter.drawRect(square.adjusted(0, 0, -1, -1));
    for (const QRect& square : fills) painter.fillRect(square, oracle::kInk);
  }
  for (const QPoint at : gaps) screen.setPixelColor(inner.topLeft() + at, oracle::kSurfaceBack);
  for (const QPoint at : stains) screen.setPixelColor(inner.topLeft() + at, oracle::kFrame);

  const oracle::PieceReading reading = oracle::ReadPieces(screen, inner);
  const QString faults = reading.FaultsAgainst(centres, tolerance);
  if (fault.isEmpty()) {
    QCOMPARE(faults, QString());
    QCOMPARE(reading.pieces.size(), centres.size());
  } else {
    QVERIFY2(faults.contains(fault), qPrintable(faults));
  }
}

QTEST_APPLESS_MAIN(TestSurfaceOracle)
#include "test_surface_oracle.moc"
