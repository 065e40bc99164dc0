// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <cstdint>

#include "common/rgb_color.h"

class TestRgbColor : public QObject {
  Q_OBJECT

 private slots:
  void makeColor_data();
  void makeColor();
};

void TestRgbColor::makeColor_data() {
  QTest::addColumn<int>("red");
  QTest::addColumn<int>("green");
  QTest::addColumn<int>("blue");
  QTest::addColumn<uint>("color");

  // Red is the lowest byte, blue the third; the top byte stays 0.
  QTest::newRow("1,2,3") << 1 << 2 << 3 << 0x030201u;
  QTest::newRow("red") << 255 << 0 << 0 << 0x0000FFu;
  QTest::newRow("green") << 0 << 255 << 0 << 0x00FF00u;
  QTest::newRow("blue") << 0 << 0 << 255 << 0xFF0000u;
  QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFFu;
  QTest::newRow("black") << 0 << 0 << 0 << 0x000000u;
  QTest::newRow("mixed") << 0x12 << 0xAB << 0x7F << 0x7FAB12u;
  // Out-of-range levels are clamped, not masked or carried into the next byte.
  QTest::newRow("256 in each") << 256 << 256 << 256 << 0xFFFFFFu;
  QTest::newRow("above 255") << 300 << 1000 << 32767 << 0xFFFFFFu;
  QTest::newRow("above 255 in red only") << 511 << 0 << 0 << 0x0000FFu;
  QTest::newRow("-1 in each") << -1 << -1 << -1 << 0x000000u;
  QTest::newRow("below 0") << -32768 << -200 << -256 << 0x000000u;
  QTest::newRow("mixed clamping") << -5 << 128 << 400 << 0xFF8000u;
}

void TestRgbColor::makeColor() {
  QFETCH(int, red);
  QFETCH(int, green);
  QFETCH(int, blue);
  QFETCH(uint, color);

  const RgbColor made = MakeColor(static_cast<std::int16_t>(red), static_cast<std::int16_t>(green),
                                  static_cast<std::int16_t>(blue));
  QCOMPARE(made, RgbColor{color});
  // The accessors read back each clamped level.
  QCOMPARE(RedOf(made), qBound(0, red, 255));
  QCOMPARE(GreenOf(made), qBound(0, green, 255));
  QCOMPARE(BlueOf(made), qBound(0, blue, 255));
}

QTEST_APPLESS_MAIN(TestRgbColor)
#include "test_rgb_color.moc"
