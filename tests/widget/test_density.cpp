// Both windows on a screen of twice the standard density (QT_SCALE_FACTOR=2): the layout scales
// as a whole, and the drawing surfaces draw at device resolution, so outlines stay one device
// pixel wide, in their exact colours, with rings and discs where their coordinates say.

#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <cmath>

#include "tests/widget/colour_window_harness.h"
#include "tests/widget/scaling_window_harness.h"

using namespace harness;

namespace {

constexpr int kRatio = 2;

// The colours present in `image` within `area`.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& area) {
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

QString Listed(const QSet<QRgb>& colours) {
  QStringList names;
  for (QRgb colour : colours) names << QColor(colour).name();
  names.sort();
  return names.join(' ');
}

// A surface's shot in device pixels and its inner area there, inside the one-pixel frame that
// scales with the layout.
struct DeviceShot {
  QImage image;
  QRect inner;
};

// Rendered by the widget itself: the offscreen platform's screen grab is not device-sized.
DeviceShot ShotOfSurface(QWidget* surface) {
  const QImage image = Shot(surface);
  return {image, image.rect().adjusted(kRatio, kRatio, -kRatio, -kRatio)};
}

// The device pixel on which the surface's drawing puts user coordinate (x, y): the surface maps
// its user range onto the inner area's device pixels.
QPoint DevicePixel(double x, double y, const QRect& inner, double left, double top, double right,
                   double bottom) {
  return inner.topLeft() + QPoint(int(std::floor((x - left) * inner.width() / (right - left))),
                                  int(std::floor((y - top) * inner.height() / (bottom - top))));
}

// A one-pixel ring of radius `r` device pixels round `centre`: the ends of its two diameters
// are ink, and its centre is not.
QString RingMismatch(const QImage& image, QPoint centre, int r, QRgb ink, QRgb inside) {
  const QList<QPoint> ends = {{-r, 0}, {r, 0}, {0, -r}, {0, r}};
  for (QPoint end : ends) {
    if (image.pixel(centre + end) != ink) {
      return QStringLiteral("no ink at %1,%2").arg((centre + end).x()).arg((centre + end).y());
    }
  }
  for (QPoint end : ends) {
    // Just inside the outline.
    const QPoint in = centre + end - QPoint(end.x() / r, end.y() / r);
    if (image.pixel(in) != inside) {
      return QStringLiteral("outline thicker than one pixel at %1,%2").arg(in.x()).arg(in.y());
    }
  }
  return {};
}

}  // namespace

class DensityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(qgetenv("QT_SCALE_FACTOR") == "2", "run with QT_SCALE_FACTOR=2"); }

  void layoutScalesAsAWhole() {
    ColourWindow colour;
    QVERIFY(colour.Open());
    QCOMPARE(colour.window()->size(), QSize(599, 537));
    QCOMPARE(colour.Control("Picture1")->geometry(), QRect(16, 8, 313, 297));
    const QImage shot = Shot(colour.window());
    QCOMPARE(shot.size(), QSize(599, 537) * kRatio);
    colour.Close();

    ScalingWindow scaling;
    QVERIFY(scaling.Open());
    QCOMPARE(scaling.window()->size(), QSize(324, 368));
    QCOMPARE(Shot(scaling.window()).size(), QSize(324, 368) * kRatio);
    scaling.Close();
  }

  void discIsSharpAndInPlace_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("smallest") << 1;
    QTest::newRow("middle") << 60;
    QTest::newRow("largest") << 100;
  }

  void discIsSharpAndInPlace() {
    QFETCH(int, size);
    ColourWindow window;
    QVERIFY(window.Open());
    const int red = DragThumbTo(window.Bar("HScroll1"), 200);
    const int reached = DragThumbTo(window.Bar("VScroll1"), size);
    QVERIFY(std::abs(reached - size) <= DragSlack(window.Bar("VScroll1")));

    const QRgb mix = qRgb(red, 0, 0);
    const QRgb complement = qRgb(255 - red, 255, 255);
    const QRgb ink = qRgb(0, 0, 0);
    const DeviceShot surface = ShotOfSurface(window.Control("Picture1"));
    QCOMPARE(surface.image.size(), QSize(313, 297) * kRatio);
    const QSet<QRgb> allowed = {mix, complement, ink};
    const QSet<QRgb> seen = ColoursIn(surface.image, surface.inner);
    QVERIFY2(allowed.contains(seen), qPrintable(Listed(seen - allowed)));

    // The disc sits on the middle device pixel with its radius in device pixels.
    const QPoint centre = DevicePixel(0, 0, surface.inner, -100, 100, 100, -100);
    const double r_exact = reached * surface.inner.width() / 200.0;
    const int r = int(std::max(0.0, std::round(r_exact - 0.5)));
    // The disc's ends across, where they fall inside the surface.
    for (int end : {-r, r}) {
      const QPoint at = centre + QPoint(end, 0);
      if (surface.inner.contains(at)) QCOMPARE(surface.image.pixel(at), ink);
    }
    if (r >= 2) QCOMPARE(surface.image.pixel(centre + QPoint(r - 1, 0)), mix);
    if (surface.inner.contains(centre - QPoint(r + 1, 0))) {
      QCOMPARE(surface.image.pixel(centre - QPoint(r + 1, 0)), complement);
    }

    // The swatches scale with the layout, still in exact colours.
    const QImage round = Shot(window.Control("Shape1"));
    const QSet<QRgb> round_allowed = {mix, ink, qRgb(128, 255, 255)};
    QVERIFY2(round_allowed.contains(ColoursIn(round, round.rect())),
             qPrintable(Listed(ColoursIn(round, round.rect()) - round_allowed)));
    // The square's outline is one standard pixel, two device pixels, on every side.
    const QImage square = Shot(window.Control("Shape2"));
    const QPoint last(square.width() - 1, square.height() - 1);
    for (QPoint offset : {QPoint(0, 0), QPoint(1, 1)}) {
      QCOMPARE(square.pixel(offset), ink);
      QCOMPARE(square.pixel(last - offset), ink);
    }
    QCOMPARE(square.pixel(2, 2), complement);
    QCOMPARE(square.pixel(last - QPoint(2, 2)), complement);
    window.Close();
  }

  void ringsAreSharpAndInPlace_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("loaded") << 0;
    QTest::newRow("one animation step") << 1;
  }

  void ringsAreSharpAndInPlace() {
    QFETCH(int, steps);
    ScalingWindow window;
    QVERIFY(window.Open());
    window.Press(kPlot);
    for (int i = 0; i < steps; ++i) window.Tick();

    double x1 = 2;
    double y1 = 5;
    for (int i = 0; i < steps; ++i) {
      x1 = float(x1) + 0.2;
      y1 = 5 * std::sin(x1);
    }
    const QList<QPointF> points = {{x1, y1}, {-2, 5}, {-2, -5}};

    const QRgb back = kSurfaceBack.rgb();
    const QRgb ink = kInk.rgb();
    const DeviceShot surface = ShotOfSurface(window.Surface());
    QCOMPARE(surface.image.size(), QSize(273, 249) * kRatio);
    QCOMPARE(ColoursIn(surface.image, surface.inner), (QSet<QRgb>{back, ink}));

    // A ring of radius 0.2 is 2.7 device pixels: drawn with radius 2.
    int ink_pixels = 0;
    for (QPointF point : points) {
      const QPoint centre = DevicePixel(point.x(), point.y(), surface.inner, -20, 20, 20, -20);
      const QString mismatch = RingMismatch(surface.image, centre, 2, ink, back);
      QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
          ink_pixels += surface.image.pixel(centre + QPoint(dx, dy)) == ink;
      }
    }
    // No ink anywhere but on the three rings.
    int all_ink = 0;
    for (int y = surface.inner.top(); y <= surface.inner.bottom(); ++y) {
      for (int x = surface.inner.left(); x <= surface.inner.right(); ++x) {
        all_ink += surface.image.pixel(x, y) == ink;
      }
    }
    QCOMPARE(all_ink, ink_pixels);
    window.Close();
  }

  // A click stands for the middle of the device pixel under the pointer: a left click there on
  // a ring's centre keeps the ring in place, while the others move away from the click.
  void clickOnARingKeepsIt() {
    ScalingWindow window;
    QVERIFY(window.Open());
    window.Press(kPlot);
    const DeviceShot before = ShotOfSurface(window.Surface());
    const QPoint centre = DevicePixel(-2, -5, before.inner, -20, 20, 20, -20);
    const QPoint other = DevicePixel(-2, 5, before.inner, -20, 20, 20, -20);
    // Half a widget pixel reaches a device pixel that a whole one cannot.
    const QPointF at = QPointF(centre) / kRatio;
    QMouseEvent press(QEvent::MouseButtonPress, at, window.Surface()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(window.Surface(), &press);
    const DeviceShot after = ShotOfSurface(window.Surface());
    const QString kept = RingMismatch(after.image, centre, 2, kInk.rgb(), kSurfaceBack.rgb());
    QVERIFY2(kept.isEmpty(), qPrintable(kept));
    QVERIFY(!RingMismatch(after.image, other, 2, kInk.rgb(), kSurfaceBack.rgb()).isEmpty());
    window.Close();
  }
};

QTEST_MAIN(DensityTest)
#include "test_density.moc"
