// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <limits>

#include "common/to_whole.h"

// Checks ToWhole against a table of inputs, each paired with the integer it must give: ties,
// ordinary fractions, an empty value, out-of-range and non-finite numbers, single-precision inputs
// and integers. Qt Test runs the check once per row, matching the data function to the test by its
// _data suffix. The metatype declaration lets a LooseValue travel through the table's typed
// columns.
Q_DECLARE_METATYPE(LooseValue)

class TestToWhole : public QObject {
  Q_OBJECT

 private slots:
  void rounding_data();
  void rounding();
};

void TestToWhole::rounding_data() {
  // Each row must stream its values in this column order and with exactly these types.
  QTest::addColumn<LooseValue>("value");
  QTest::addColumn<int>("whole");
  constexpr double kInf = std::numeric_limits<double>::infinity();

  // Halves go to the even neighbour, on both sides of zero.
  QTest::newRow("0.5") << LooseValue(0.5) << 0;
  QTest::newRow("1.5") << LooseValue(1.5) << 2;
  QTest::newRow("2.5") << LooseValue(2.5) << 2;
  QTest::newRow("3.5") << LooseValue(3.5) << 4;
  QTest::newRow("-0.5") << LooseValue(-0.5) << 0;
  QTest::newRow("-1.5") << LooseValue(-1.5) << -2;
  QTest::newRow("-2.5") << LooseValue(-2.5) << -2;
  QTest::newRow("-3.5") << LooseValue(-3.5) << -4;
  QTest::newRow("32765.5") << LooseValue(32765.5) << 32766;
  QTest::newRow("32766.5") << LooseValue(32766.5) << 32766;
  // A tie still inside the range: of -32767 and -32768 the even one is -32768, so no saturation is
  // involved.
  QTest::newRow("-32767.5") << LooseValue(-32767.5) << -32768;

  // Ordinary rounding to nearest.
  QTest::newRow("2.4") << LooseValue(2.4) << 2;
  QTest::newRow("2.6") << LooseValue(2.6) << 3;
  QTest::newRow("-2.4") << LooseValue(-2.4) << -2;
  QTest::newRow("-2.6") << LooseValue(-2.6) << -3;
  QTest::newRow("-0.4") << LooseValue(-0.4) << 0;
  QTest::newRow("just above a half") << LooseValue(2.5000000001) << 3;
  // floor(x + 0.5) would give 1 here: the sum rounds up to 1.0.
  QTest::newRow("just below a half") << LooseValue(0.49999999999999994) << 0;
  QTest::newRow("32767.4") << LooseValue(32767.4) << 32767;
  QTest::newRow("-32768.4") << LooseValue(-32768.4) << -32768;

  QTest::newRow("empty") << LooseValue() << 0;

  // Beyond the 16-bit range the result saturates; NaN has no nearest integer and gives 0.
  QTest::newRow("32767.5") << LooseValue(32767.5) << 32767;
  // Rounding alone gives this, as -32768 is the even neighbour; 32767.5 instead ties to 32768 and
  // has to be pulled back.
  QTest::newRow("-32768.5") << LooseValue(-32768.5) << -32768;
  QTest::newRow("40000") << LooseValue(40000.0) << 32767;
  QTest::newRow("-40000") << LooseValue(-40000.0) << -32768;
  // Too large for int as well, so the limit must apply before any conversion to an integer type,
  // which would be undefined here.
  QTest::newRow("1e300") << LooseValue(1e300) << 32767;
  QTest::newRow("+inf") << LooseValue(kInf) << 32767;
  QTest::newRow("-inf") << LooseValue(-kInf) << -32768;
  // NaN compares false with both limits, so range checks alone would not catch it.
  QTest::newRow("NaN") << LooseValue(std::numeric_limits<double>::quiet_NaN()) << 0;

  // Single inputs.
  QTest::newRow("single 0.5") << LooseValue(0.5f) << 0;
  QTest::newRow("single 1.5") << LooseValue(1.5f) << 2;
  // 2.5 is exact in single precision, so this is a true tie.
  QTest::newRow("single 2.5") << LooseValue(2.5f) << 2;
  QTest::newRow("single -2.5") << LooseValue(-2.5f) << -2;
  QTest::newRow("single 127.5") << LooseValue(127.5f) << 128;
  QTest::newRow("single 254.7") << LooseValue(254.7f) << 255;
  QTest::newRow("single 40000") << LooseValue(40000.0f) << 32767;
  QTest::newRow("single -inf") << LooseValue(-std::numeric_limits<float>::infinity()) << -32768;
  QTest::newRow("single NaN") << LooseValue(std::numeric_limits<float>::quiet_NaN()) << 0;

  // Integers come back unchanged, the range ends included.
  QTest::newRow("integer 0") << Whole(0) << 0;
  QTest::newRow("integer -7") << Whole(-7) << -7;
  QTest::newRow("integer 32767") << Whole(32767) << 32767;
  QTest::newRow("integer -32768") << Whole(-32768) << -32768;
}

void TestToWhole::rounding() {
  QFETCH(LooseValue, value);
  QFETCH(int, whole);
  // The braces reject a narrowing conversion at compile time, and QCOMPARE gets an int on both
  // sides.
  QCOMPARE(int{ToWhole(value)}, whole);
}

QTEST_APPLESS_MAIN(TestToWhole)
#include "test_to_whole.moc"
