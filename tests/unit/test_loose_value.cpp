// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/loose_value.h"

using Kind = LooseValue::Kind;

// QTest::addColumn and QFETCH carry row values through Qt's metatype system, so both types need
// these declarations. They stand at global scope, ahead of the first addColumn that uses them.
Q_DECLARE_METATYPE(LooseValue)
Q_DECLARE_METATYPE(LooseValue::Kind)

namespace {

// Turns a kind into text so that a failed QCOMPARE prints "Integer" against "Double". QCOMPARE
// compares C strings by content, so equal names from different places match.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Empty:
      return "Empty";
    case Kind::Integer:
      return "Integer";
    case Kind::Single:
      return "Single";
    case Kind::Double:
      return "Double";
  }
  // Reached only by a value outside the four enumerators. With no default label above, a compiler
  // that checks enum switches can report a newly added kind.
  return "?";
}

// The precision of each kind is what is under test, so values compare exactly (NaN equals NaN).
bool SameNumber(double a, double b) {
  // Plain == would fail the rows that expect NaN, such as E/E and 0 / 0, because a NaN is unequal
  // even to itself. Infinities match only with the same sign, and there is no tolerance.
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Runs the operator that a data row names. Any character other than '+', '-' and '*' divides, so a
// row must spell its operator exactly.
LooseValue Apply(const LooseValue& a, char op, const LooseValue& b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
  }
}

// The order and types here must match what Row streams, and the names must match those
// CheckArithmetic fetches. Call it before the first Row of a data function.
void AddArithmeticColumns() {
  QTest::addColumn<LooseValue>("a");
  QTest::addColumn<char>("op");
  QTest::addColumn<LooseValue>("b");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<double>("value");
}

// A float expression passed as the expected value is rounded in single precision first and then
// widened exactly, so 0.1f + 4.0f keeps its float rounding when compared as a double.
void Row(const char* name, LooseValue a, char op, LooseValue b, Kind kind, double value) {
  QTest::newRow(name) << a << op << b << kind << value;
}

// The shared body of the arithmetic tests, reading whichever row is current. A failed check
// returns only from this helper, so the calling slots have nothing after the call.
void CheckArithmetic() {
  QFETCH(LooseValue, a);
  QFETCH(char, op);
  QFETCH(LooseValue, b);
  QFETCH(Kind, kind);
  QFETCH(double, value);

  const LooseValue result = Apply(a, op, b);
  // The kind needs its own check because the number alone can hide a wrong one: 6 + 4 is 10 as an
  // Integer and as a Double.
  QCOMPARE(KindName(result.kind()), KindName(kind));
  // Seventeen significant digits tell any two doubles apart, so the message shows even a
  // difference in the last bit.
  QVERIFY2(SameNumber(result.ToDouble(), value), qPrintable(QString("got %1, expected %2")
                                                                .arg(result.ToDouble(), 0, 'g', 17)
                                                                .arg(value, 0, 'g', 17)));
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// Renaming one of a pair means renaming the other.
class TestLooseValue : public QObject {
  Q_OBJECT

 private slots:
  void defaultIsEmpty();
  void kindPairings_data();
  void kindPairings();
  void integerRange_data();
  void integerRange();
  void quotients_data();
  void quotients();
  void text_data();
  void text();
  void toSingle_data();
  void toSingle();
};

void TestLooseValue::defaultIsEmpty() {
  const LooseValue v;
  QCOMPARE(KindName(v.kind()), "Empty");
  QCOMPARE(v.ToDouble(), 0.0);
  // An empty value and a whole zero read as the same number, so only the kind separates them.
  QCOMPARE(KindName(Whole(0).kind()), "Integer");
}

// Every pairing of kinds for every operator. The operands are chosen so that doing the arithmetic
// in the wrong precision changes the value: 0.1f and 0.1 differ, and 0.3 is not a float.
// Legend: E empty, I integer, S single, D double.
void TestLooseValue::kindPairings_data() {
  AddArithmeticColumns();
  const LooseValue E;
  const LooseValue Ia = Whole(6), Ib = Whole(4);
  // 0.1f widens to about 0.1000000015, which exposes a mix-up with the double 0.1. 0.25 is exact
  // in both precisions.
  const LooseValue Sa(0.1f), Sb(0.25f);
  const LooseValue Da(0.1), Db(0.3);

  // An empty operand counts as an Integer 0, so two empties add up to an Integer and not to
  // another Empty.
  Row("E+E", E, '+', E, Kind::Integer, 0);
  Row("E+I", E, '+', Ib, Kind::Integer, 4);
  Row("E+S", E, '+', Sb, Kind::Single, 0.25f);
  Row("E+D", E, '+', Db, Kind::Double, 0.3);
  Row("I+E", Ia, '+', E, Kind::Integer, 6);
  Row("I+I", Ia, '+', Ib, Kind::Integer, 10);
  Row("I+S", Ia, '+', Sb, Kind::Single, 6.25f);
  Row("I+D", Ia, '+', Db, Kind::Double, 6.0 + 0.3);
  Row("S+E", Sa, '+', E, Kind::Single, 0.1f);
  Row("S+I", Sa, '+', Ib, Kind::Single, 0.1f + 4.0f);
  Row("S+S", Sa, '+', Sb, Kind::Single, 0.1f + 0.25f);
  // The single is widened as it stands and then added, giving about 0.4000000015. Rereading it as
  // the decimal 0.1 would give 0.4.
  Row("S+D", Sa, '+', Db, Kind::Double, double{0.1f} + 0.3);
  Row("D+E", Da, '+', E, Kind::Double, 0.1);
  Row("D+I", Da, '+', Ib, Kind::Double, 0.1 + 4.0);
  Row("D+S", Da, '+', Sb, Kind::Double, 0.1 + 0.25);
  Row("D+D", Da, '+', Db, Kind::Double, 0.1 + 0.3);

  Row("E-E", E, '-', E, Kind::Integer, 0);
  Row("E-I", E, '-', Ib, Kind::Integer, -4);
  Row("E-S", E, '-', Sb, Kind::Single, -0.25f);
  Row("E-D", E, '-', Db, Kind::Double, -0.3);
  Row("I-E", Ia, '-', E, Kind::Integer, 6);
  Row("I-I", Ia, '-', Ib, Kind::Integer, 2);
  Row("I-S", Ia, '-', Sb, Kind::Single, 5.75f);
  Row("I-D", Ia, '-', Db, Kind::Double, 6.0 - 0.3);
  Row("S-E", Sa, '-', E, Kind::Single, 0.1f);
  Row("S-I", Sa, '-', Ib, Kind::Single, 0.1f - 4.0f);
  Row("S-S", Sa, '-', Sb, Kind::Single, 0.1f - 0.25f);
  Row("S-D", Sa, '-', Db, Kind::Double, double{0.1f} - 0.3);
  Row("D-E", Da, '-', E, Kind::Double, 0.1);
  Row("D-I", Da, '-', Ib, Kind::Double, 0.1 - 4.0);
  Row("D-S", Da, '-', Sb, Kind::Double, 0.1 - 0.25);
  Row("D-D", Da, '-', Db, Kind::Double, 0.1 - 0.3);

  Row("E*E", E, '*', E, Kind::Integer, 0);
  Row("E*I", E, '*', Ib, Kind::Integer, 0);
  // The product is zero, yet the kind still comes from the other operand.
  Row("E*S", E, '*', Sb, Kind::Single, 0);
  Row("E*D", E, '*', Db, Kind::Double, 0);
  Row("I*E", Ia, '*', E, Kind::Integer, 0);
  Row("I*I", Ia, '*', Ib, Kind::Integer, 24);
  Row("I*S", Ia, '*', Sb, Kind::Single, 1.5f);
  Row("I*D", Ia, '*', Db, Kind::Double, 6.0 * 0.3);
  Row("S*E", Sa, '*', E, Kind::Single, 0);
  Row("S*I", Sa, '*', Ib, Kind::Single, 0.1f * 4.0f);
  Row("S*S", Sa, '*', Sb, Kind::Single, 0.1f * 0.25f);
  Row("S*D", Sa, '*', Db, Kind::Double, double{0.1f} * 0.3);
  Row("D*E", Da, '*', E, Kind::Double, 0);
  Row("D*I", Da, '*', Ib, Kind::Double, 0.1 * 4.0);
  Row("D*S", Da, '*', Sb, Kind::Double, 0.1 * 0.25);
  Row("D*D", Da, '*', Db, Kind::Double, 0.1 * 0.3);

  // A quotient is never an integer; dividing by an empty operand divides by zero (IEEE 754).
  Row("E/E", E, '/', E, Kind::Single, kNaN);
  Row("E/I", E, '/', Ib, Kind::Single, 0);
  Row("E/S", E, '/', Sb, Kind::Single, 0);
  Row("E/D", E, '/', Db, Kind::Double, 0);
  Row("I/E", Ia, '/', E, Kind::Single, kInf);
  // Two integers divide in single precision: 6 / 4 gives 1.5, where integer division would give 1.
  Row("I/I", Ia, '/', Ib, Kind::Single, 1.5f);
  Row("I/S", Ia, '/', Sb, Kind::Single, 24.0f);
  Row("I/D", Ia, '/', Db, Kind::Double, 6.0 / 0.3);
  Row("S/E", Sa, '/', E, Kind::Single, kInf);
  Row("S/I", Sa, '/', Ib, Kind::Single, 0.1f / 4.0f);
  Row("S/S", Sa, '/', Sb, Kind::Single, 0.1f / 0.25f);
  Row("S/D", Sa, '/', Db, Kind::Double, double{0.1f} / 0.3);
  Row("D/E", Da, '/', E, Kind::Double, kInf);
  Row("D/I", Da, '/', Ib, Kind::Double, 0.1 / 4.0);
  Row("D/S", Da, '/', Sb, Kind::Double, 0.1 / 0.25);
  Row("D/D", Da, '/', Db, Kind::Double, 0.1 / 0.3);
}

void TestLooseValue::kindPairings() {
  CheckArithmetic();
}

// Integer results outside -32768..32767 become the exact Double rather than wrapping.
void TestLooseValue::integerRange_data() {
  AddArithmeticColumns();
  const LooseValue E;
  Row("32767 + 1", Whole(32767), '+', Whole(1), Kind::Double, 32768);
  Row("-32768 - 1", Whole(-32768), '-', Whole(1), Kind::Double, -32769);
  // 40000 kept in 16 bits would wrap to -25536.
  Row("200 * 200", Whole(200), '*', Whole(200), Kind::Double, 40000);
  Row("-32768 + -32768", Whole(-32768), '+', Whole(-32768), Kind::Double, -65536);
  Row("32767 - -32768", Whole(32767), '-', Whole(-32768), Kind::Double, 65535);
  Row("-32768 * -1", Whole(-32768), '*', Whole(-1), Kind::Double, 32768);
  // The largest magnitude two Integers can produce, 2 to the power 30, which still fits a 32-bit
  // intermediate.
  Row("-32768 * -32768", Whole(-32768), '*', Whole(-32768), Kind::Double, 1073741824);
  Row("32767 * -32768", Whole(32767), '*', Whole(-32768), Kind::Double, -1073709056);
  // Empty acts as 0 here, and negating -32768 lands one past the largest Integer.
  Row("empty - -32768", E, '-', Whole(-32768), Kind::Double, 32768);
  // Results on the boundary stay integers.
  Row("32766 + 1", Whole(32766), '+', Whole(1), Kind::Integer, 32767);
  Row("-32767 - 1", Whole(-32767), '-', Whole(1), Kind::Integer, -32768);
  // The largest square that fits: 182 * 182 is already 33124.
  Row("181 * 181", Whole(181), '*', Whole(181), Kind::Integer, 32761);
  Row("-32768 * 1", Whole(-32768), '*', Whole(1), Kind::Integer, -32768);
  Row("32767 + -32768", Whole(32767), '+', Whole(-32768), Kind::Integer, -1);
  // Reals overflow to infinity, after widening to the larger kind.
  Row("single max * 2", LooseValue(FLT_MAX), '*', Whole(2), Kind::Single, kInf);
  // The sum stays finite only if the single is widened before adding; in single precision it would
  // be infinite.
  Row("single max + double max", LooseValue(FLT_MAX), '+', LooseValue(double{FLT_MAX}),
      Kind::Double, 2.0 * double{FLT_MAX});
  // No kind is wider than Double, so this sum overflows to infinity.
  Row("double max + double max", LooseValue(DBL_MAX), '+', LooseValue(DBL_MAX), Kind::Double, kInf);
}

void TestLooseValue::integerRange() {
  CheckArithmetic();
}

void TestLooseValue::quotients_data() {
  AddArithmeticColumns();
  Row("1 / 2", Whole(1), '/', Whole(2), Kind::Single, 0.5f);
  Row("-7 / 2 does not truncate", Whole(-7), '/', Whole(2), Kind::Single, -3.5f);
  // The expected value is the float nearest to a third, about 0.33333334, which differs from the
  // double 1.0 / 3.0.
  Row("1 / 3 in single precision", Whole(1), '/', Whole(3), Kind::Single, 1.0f / 3.0f);
  Row("1 / 1.2", Whole(1), '/', LooseValue(1.2), Kind::Double, 0.8333333333333334);
  Row("1 / 0", Whole(1), '/', Whole(0), Kind::Single, kInf);
  Row("-1 / 0", Whole(-1), '/', Whole(0), Kind::Single, -kInf);
  Row("0 / 0", Whole(0), '/', Whole(0), Kind::Single, kNaN);
  // 32768 is outside the Integer range, but a quotient of integers is Single from the start, so it
  // does not become a Double. The float holds it exactly.
  Row("-32768 / -1", Whole(-32768), '/', Whole(-1), Kind::Single, 32768.0f);
}

void TestLooseValue::quotients() {
  CheckArithmetic();
}

void TestLooseValue::text_data() {
  QTest::addColumn<LooseValue>("value");
  QTest::addColumn<QString>("text");

  QTest::newRow("empty") << LooseValue() << "";
  QTest::newRow("integer 0") << Whole(0) << "0";
  QTest::newRow("integer 255") << Whole(255) << "255";
  QTest::newRow("integer -5") << Whole(-5) << "-5";
  QTest::newRow("integer 32767") << Whole(32767) << "32767";
  QTest::newRow("integer -32768") << Whole(-32768) << "-32768";
  QTest::newRow("single 0.5") << LooseValue(0.5f) << "0.5";
  QTest::newRow("single 0.1") << LooseValue(0.1f) << "0.1";
  QTest::newRow("single whole 255") << LooseValue(255.0f) << "255";
  // Eight digits are enough to read this float back; printing its widened double would show digits
  // that single precision does not carry.
  QTest::newRow("single 1/3") << LooseValue(1.0f / 3.0f) << "0.33333334";
  QTest::newRow("double 0.1") << LooseValue(0.1) << "0.1";
  QTest::newRow("double 1/3") << LooseValue(1.0 / 3.0) << "0.3333333333333333";
  QTest::newRow("double 1/1.2") << LooseValue(1.0 / 1.2) << "0.8333333333333334";
  QTest::newRow("double -2.75") << LooseValue(-2.75) << "-2.75";
  // The sum has become a Double, and its text still shows no decimal point or exponent.
  QTest::newRow("overflowed sum") << Whole(32767) + Whole(1) << "32768";
}

void TestLooseValue::text() {
  QFETCH(LooseValue, value);
  QFETCH(QString, text);

  const std::string got = value.Text();
  QCOMPARE(QString::fromStdString(got), text);
  // A real's text must read back as the very same value in its own precision.
  if (value.kind() == Kind::Single) QCOMPARE(std::strtof(got.c_str(), nullptr), *value.ToSingle());
  if (value.kind() == Kind::Double) {
    // SameNumber is used because QCOMPARE on doubles allows a small relative difference, which
    // would let a lost last digit pass.
    QVERIFY(SameNumber(std::strtod(got.c_str(), nullptr), value.ToDouble()));
  }
}

// Where "present" is false, the 0.0f in the last column is only a filler that toSingle does not
// compare.
void TestLooseValue::toSingle_data() {
  QTest::addColumn<LooseValue>("value");
  QTest::addColumn<bool>("present");
  QTest::addColumn<float>("single");

  QTest::newRow("double beyond float max") << LooseValue(1e39) << false << 0.0f;
  QTest::newRow("double beyond -float max") << LooseValue(-1e39) << false << 0.0f;
  // Rounding to the nearest float would bring this value back to FLT_MAX, so the range has to be
  // judged on the double before it is converted.
  QTest::newRow("double just above float max")
      << LooseValue(std::nextafter(double{FLT_MAX}, kInf)) << false << 0.0f;
  QTest::newRow("double float max") << LooseValue(double{FLT_MAX}) << true << FLT_MAX;
  // An infinity is beyond FLT_MAX too, yet it has a float counterpart and so converts, unlike
  // 1e39.
  QTest::newRow("+infinity") << LooseValue(kInf) << true << std::numeric_limits<float>::infinity();
  QTest::newRow("-infinity") << LooseValue(-kInf) << true
                             << -std::numeric_limits<float>::infinity();
  // NaN gives no value, although a float could hold one.
  QTest::newRow("NaN") << LooseValue(kNaN) << false << 0.0f;
  QTest::newRow("double 0.1 rounds to nearest") << LooseValue(0.1) << true << 0.1f;
  QTest::newRow("double -2.5") << LooseValue(-2.5) << true << -2.5f;
  QTest::newRow("integer -5") << Whole(-5) << true << -5.0f;
  QTest::newRow("single") << LooseValue(2.5f) << true << 2.5f;
  QTest::newRow("empty") << LooseValue() << true << 0.0f;
}

void TestLooseValue::toSingle() {
  QFETCH(LooseValue, value);
  QFETCH(bool, present);
  QFETCH(float, single);

  const std::optional<float> got = value.ToSingle();
  // A mismatch returns here, so the dereference below happens only when a value is there.
  QCOMPARE(got.has_value(), present);
  if (present) {
    QVERIFY2(*got == single, qPrintable(QString("got %1, expected %2")
                                            .arg(double{*got}, 0, 'g', 9)
                                            .arg(double{single}, 0, 'g', 9)));
  }
}

// The tests run without an application object, which suffices because they handle only values and
// strings.
QTEST_APPLESS_MAIN(TestLooseValue)
#include "test_loose_value.moc"
