// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <cmath>

#include "colour_window/end_button_cycle.h"

namespace {
constexpr float kDaySeconds = 86400.0f;
}

class TestEndButtonCycle : public QObject {
  Q_OBJECT

 private slots:
  void clockCycle_data();
  void clockCycle();
  void clockCycleStaysInRangeAllDay();
  void clockCycleAroundEveryWrap();
  void colour_data();
  void colour();
};

void TestEndButtonCycle::clockCycle_data() {
  QTest::addColumn<float>("seconds");
  QTest::addColumn<float>("cycle");

  QTest::newRow("midnight") << 0.0f << 0.0f;
  QTest::newRow("fraction of the first second") << 0.75f << 0.0f;
  QTest::newRow("1") << 1.0f << 1.0f;
  QTest::newRow("254") << 254.0f << 254.0f;
  QTest::newRow("254.99") << 254.99f << 254.0f;
  QTest::newRow("255 wraps") << 255.0f << 0.0f;
  QTest::newRow("255.5") << 255.5f << 0.0f;
  QTest::newRow("509.75") << 509.75f << 254.0f;
  QTest::newRow("510") << 510.0f << 0.0f;
  QTest::newRow("1000.3") << 1000.3f << 235.0f;  // 1000 - 3 * 255
  QTest::newRow("noon") << 43200.0f << 105.0f;   // 43200 - 169 * 255
  QTest::newRow("86190, the last wrap of the day") << 86190.0f << 0.0f;
  // 86189.9921875: its quotient by 255 lies within an ulp of 338 and must not round up to it.
  QTest::newRow("just below 86190") << std::nextafter(86190.0f, 0.0f) << 254.0f;
  // The largest float below 86400 is 86399.9921875, and 86399 - 338 * 255 = 209.
  QTest::newRow("last float of the day") << std::nextafter(kDaySeconds, 0.0f) << 209.0f;
}

void TestEndButtonCycle::clockCycle() {
  QFETCH(float, seconds);
  QFETCH(float, cycle);
  const float got = ClockCycle(seconds);
  QVERIFY2(got == cycle,
           qPrintable(QString("t=%1: got %2").arg(double{seconds}, 0, 'g', 9).arg(double{got})));
}

// Every quarter second of the day: the cycle is the whole second modulo 255, computed here in
// integers, so it can never be negative or reach 255.
void TestEndButtonCycle::clockCycleStaysInRangeAllDay() {
  for (int quarters = 0; quarters < 86400 * 4; ++quarters) {
    const float seconds = static_cast<float>(quarters) / 4.0f;  // exact in a float
    const float expected = static_cast<float>((quarters / 4) % 255);
    const float got = ClockCycle(seconds);
    if (got != expected) {
      QFAIL(qPrintable(QString("t=%1: got %2, expected %3")
                           .arg(double{seconds})
                           .arg(double{got})
                           .arg(double{expected})));
    }
  }
}

// Where rounding would go wrong: the float just below each multiple of 255 in the day must give
// 254 (not -1), the multiple itself and the float just above it 0 (not 255).
void TestEndButtonCycle::clockCycleAroundEveryWrap() {
  for (int k = 1; 255 * k < 86400; ++k) {
    const float wrap = static_cast<float>(255 * k);
    const float cases[][2] = {{std::nextafter(wrap, 0.0f), 254.0f},
                              {wrap, 0.0f},
                              {std::nextafter(wrap, kDaySeconds), 0.0f}};
    for (const auto& [seconds, expected] : cases) {
      const float got = ClockCycle(seconds);
      if (got != expected) {
        QFAIL(qPrintable(QString("t=%1: got %2, expected %3")
                             .arg(double{seconds}, 0, 'g', 9)
                             .arg(double{got})
                             .arg(double{expected})));
      }
    }
  }
}

void TestEndButtonCycle::colour_data() {
  QTest::addColumn<float>("cycle");
  QTest::addColumn<int>("red");
  QTest::addColumn<int>("green");
  QTest::addColumn<int>("blue");

  // Blue is half the cycle; odd cycles land on halves, which go to the even neighbour.
  QTest::newRow("0") << 0.0f << 0 << 255 << 0;
  QTest::newRow("1") << 1.0f << 1 << 254 << 0;
  QTest::newRow("2") << 2.0f << 2 << 253 << 1;
  QTest::newRow("3") << 3.0f << 3 << 252 << 2;
  QTest::newRow("5") << 5.0f << 5 << 250 << 2;
  QTest::newRow("7") << 7.0f << 7 << 248 << 4;
  QTest::newRow("128") << 128.0f << 128 << 127 << 64;
  QTest::newRow("253") << 253.0f << 253 << 2 << 126;
  QTest::newRow("254") << 254.0f << 254 << 1 << 127;
}

void TestEndButtonCycle::colour() {
  QFETCH(float, cycle);
  QFETCH(int, red);
  QFETCH(int, green);
  QFETCH(int, blue);

  const RgbColor colour = EndButtonColour(cycle);
  QCOMPARE(RedOf(colour), red);
  QCOMPARE(GreenOf(colour), green);
  QCOMPARE(BlueOf(colour), blue);
  QCOMPARE(colour >> 24, 0u);
}

QTEST_APPLESS_MAIN(TestEndButtonCycle)
#include "test_end_button_cycle.moc"
