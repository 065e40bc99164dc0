// The tests' own arithmetic for the scaling surface and their ring reader, on pictures drawn here
// by hand: every widget, stress and end-to-end check of the rings rests on them.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "tests/support/expected_figure.h"
#include "tests/support/plane.h"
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

}  // namespace

class TestSurfaceOracle : public QObject {
  Q_OBJECT

 private slots:
  void planeRoundTrip();
  void loadedRings();
  void read_data();
  void read();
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
}

// The loaded points (2, 5), (-2, 5), (-2, -5) by hand: x = (c + 20) * 271 / 40 and
// y = (20 - c) * 247 / 40, rounded down.
void TestSurfaceOracle::loadedRings() {
  QCOMPARE(oracle::ExpectedFigure().Rings(), oracle::kLoadedRings);
  oracle::ExpectedFigure figure;
  figure.Click(Qt::LeftButton, {40, 200});
  QVERIFY(figure.Rings() != oracle::kLoadedRings);
  figure.Click(Qt::RightButton, {40, 200});
  QCOMPARE(figure.Rings(), oracle::kLoadedRings);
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

QTEST_APPLESS_MAIN(TestSurfaceOracle)
#include "test_surface_oracle.moc"
