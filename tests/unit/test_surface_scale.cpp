// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "toolkit/painting/surface_scale.h"

Q_DECLARE_METATYPE(SurfaceScale)

namespace {

void AddScaleRows() {
  QTest::addColumn<SurfaceScale>("scale");
  // left, top, right, bottom, width, height
  QTest::newRow("default unit square") << SurfaceScale{};
  QTest::newRow("one unit per pixel") << SurfaceScale{0, 0, 640, 480, 640, 480};
  QTest::newRow("offset, unequal axes") << SurfaceScale{10, 20, 30, 60, 200, 100};
  QTest::newRow("y up") << SurfaceScale{-100, 100, 100, -100, 400, 300};
  QTest::newRow("x and y reversed") << SurfaceScale{5, 0, -5, -10, 50, 80};
  QTest::newRow("odd sizes") << SurfaceScale{-1.5, 2.25, 7.0, 9.75, 333, 17};
}

}  // namespace

class TestSurfaceScale : public QObject {
  Q_OBJECT

 private slots:
  void edges_data() { AddScaleRows(); }
  void edges();
  void roundTrip_data() { AddScaleRows(); }
  void roundTrip();
  void radiusAlongHorizontalAxis_data() { AddScaleRows(); }
  void radiusAlongHorizontalAxis();
  void yUpAxis_data();
  void yUpAxis();
};

// The area's edges land on the pixel area's edges, its centre in the middle, both ways.
void TestSurfaceScale::edges() {
  QFETCH(SurfaceScale, scale);

  QCOMPARE(scale.ToPixelX(scale.left), 0.0);
  QCOMPARE(scale.ToPixelX(scale.right), double(scale.width));
  QCOMPARE(scale.ToPixelY(scale.top), 0.0);
  QCOMPARE(scale.ToPixelY(scale.bottom), double(scale.height));
  QCOMPARE(scale.ToPixelX((scale.left + scale.right) / 2), scale.width / 2.0);
  QCOMPARE(scale.ToPixelY((scale.top + scale.bottom) / 2), scale.height / 2.0);

  QCOMPARE(scale.ToUserX(0), scale.left);
  QCOMPARE(scale.ToUserX(scale.width), scale.right);
  QCOMPARE(scale.ToUserY(0), scale.top);
  QCOMPARE(scale.ToUserY(scale.height), scale.bottom);
}

// Forward then inverse gives back the start, inside the area and outside it.
void TestSurfaceScale::roundTrip() {
  QFETCH(SurfaceScale, scale);

  for (const double f : {-0.5, 0.0, 0.1, 0.37, 0.5, 0.999, 1.0, 2.25}) {
    const double x = scale.left + f * (scale.right - scale.left);
    const double y = scale.top + f * (scale.bottom - scale.top);
    QCOMPARE(scale.ToUserX(scale.ToPixelX(x)), x);
    QCOMPARE(scale.ToUserY(scale.ToPixelY(y)), y);

    const double px = f * scale.width;
    const double py = f * scale.height;
    QCOMPARE(scale.ToPixelX(scale.ToUserX(px)), px);
    QCOMPARE(scale.ToPixelY(scale.ToUserY(py)), py);
  }
}

// A radius is in horizontal units whatever the vertical scale, and positive when x runs
// right to left.
void TestSurfaceScale::radiusAlongHorizontalAxis() {
  QFETCH(SurfaceScale, scale);

  const double span = std::abs(scale.right - scale.left);
  QCOMPARE(scale.RadiusToPixels(span / 2), scale.width / 2.0);
  QCOMPARE(scale.RadiusToPixels(span), double(scale.width));
  QCOMPARE(scale.RadiusToPixels(0), 0.0);
  QCOMPARE(scale.RadiusToPixels(span / 4), scale.width / 4.0);
}

void TestSurfaceScale::yUpAxis_data() {
  QTest::addColumn<double>("y");
  QTest::addColumn<double>("pixel");

  // top = 100, bottom = -100 over 300 pixels: y grows upwards.
  QTest::newRow("top") << 100.0 << 0.0;
  QTest::newRow("50") << 50.0 << 75.0;
  QTest::newRow("0") << 0.0 << 150.0;
  QTest::newRow("-50") << -50.0 << 225.0;
  QTest::newRow("bottom") << -100.0 << 300.0;
  QTest::newRow("above the area") << 120.0 << -30.0;
}

void TestSurfaceScale::yUpAxis() {
  QFETCH(double, y);
  QFETCH(double, pixel);

  const SurfaceScale scale{-100, 100, 100, -100, 400, 300};
  QCOMPARE(scale.ToPixelY(y), pixel);
  QCOMPARE(scale.ToUserY(pixel), y);
}

QTEST_APPLESS_MAIN(TestSurfaceScale)
#include "test_surface_scale.moc"
