// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <cfloat>
#include <cmath>

#include "scaling_window/figure.h"
#include "tests/support/expected_figure.h"

Q_DECLARE_METATYPE(LooseValue)

using Kind = LooseValue::Kind;

namespace {

// A click on the surface as the window handles it: the factor by the button, then the figure
// scaled about the click.
struct Click {
  char button;  // 'L', 'R' or 'M'
  float x;
  float y;
};

ClickButton ButtonOf(char button) {
  return button == 'L'   ? ClickButton::Left
         : button == 'R' ? ClickButton::Right
                         : ClickButton::Other;
}

void Press(Figure& figure, const Click& click) {
  figure.ZoomFactor = ClickFactor(ButtonOf(click.button), figure.ZoomFactor);
  ScaleAbout(figure, click.x, click.y);
}

Figure LoadedFigure() {
  Figure figure;
  ResetFigure(figure);
  return figure;
}

QList<const LooseValue*> Coordinates(const Figure& f) {
  return {&f.Pt1X, &f.Pt1Y, &f.Pt2X, &f.Pt2Y, &f.Pt3X, &f.Pt3Y};
}

}  // namespace

Q_DECLARE_METATYPE(QList<Click>)
Q_DECLARE_METATYPE(ClickButton)

class TestFigure : public QObject {
  Q_OBJECT

 private slots:
  void load();
  void factors();
  void clickFactor_data();
  void clickFactor();
  void scale_data();
  void scale();
  void step_data();
  void step();
  void walkPassesTwentyAndGoesOn();
  void enlargingWithoutBound();
};

// The load step gives whole numbers and keeps the factor of an earlier window.
void TestFigure::load() {
  Figure figure;
  figure.Pt1X = LooseValue(123.5);
  figure.ZoomFactor = EnlargingFactor();
  ResetFigure(figure);
  const QList<double> expected = {2, 5, -2, 5, -2, -5};
  const auto coordinates = Coordinates(figure);
  for (int i = 0; i < coordinates.size(); ++i) {
    QCOMPARE(coordinates[i]->kind(), Kind::Integer);
    QCOMPARE(coordinates[i]->ToDouble(), expected[i]);
  }
  QCOMPARE(figure.TickInterval.kind(), Kind::Integer);
  QCOMPARE(figure.TickInterval.ToDouble(), 100.0);
  QCOMPARE(figure.ZoomFactor.ToDouble(), 1.2);

  Figure fresh;
  ResetFigure(fresh);
  QCOMPARE(fresh.ZoomFactor.kind(), Kind::Empty);
}

void TestFigure::factors() {
  QCOMPARE(EnlargingFactor().kind(), Kind::Double);
  QCOMPARE(EnlargingFactor().ToDouble(), 1.2);
  QCOMPARE(ShrinkingFactor().kind(), Kind::Double);
  QCOMPARE(ShrinkingFactor().ToDouble(), 0.8333333333333334);
}

void TestFigure::clickFactor_data() {
  QTest::addColumn<ClickButton>("button");
  QTest::addColumn<LooseValue>("last");
  QTest::addColumn<LooseValue>("expected");

  const LooseValue enlarging(1.2);
  const LooseValue shrinking(1 / 1.2);
  for (const auto& [name, last] :
       {std::pair("no factor yet", LooseValue()), std::pair("after 0.5", LooseValue(0.5f)),
        std::pair("after a left", enlarging), std::pair("after a right", shrinking)}) {
    QTest::addRow("left, %s", name) << ClickButton::Left << last << enlarging;
    QTest::addRow("right, %s", name) << ClickButton::Right << last << shrinking;
    QTest::addRow("other, %s", name) << ClickButton::Other << last << last;
  }
}

// Left enlarges and right shrinks whatever came before; any other button keeps the last
// factor, kind and all, and an empty one stays empty.
void TestFigure::clickFactor() {
  QFETCH(ClickButton, button);
  QFETCH(LooseValue, last);
  QFETCH(LooseValue, expected);

  const LooseValue factor = ClickFactor(button, last);
  QCOMPARE(factor.kind(), expected.kind());
  QVERIFY2(oracle::SameNumber(factor, expected),
           qPrintable(QString::number(factor.ToDouble(), 'g', 17)));
}

void TestFigure::scale_data() {
  QTest::addColumn<QList<Click>>("clicks");
  QTest::addColumn<QList<double>>("expected");  // Pt1X, Pt1Y, Pt2X, Pt2Y, Pt3X, Pt3Y
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<double>("tolerance");

  const double shrink = 1.0 / 1.2;
  QTest::newRow("left about the origin")
      << QList<Click>{{'L', 0, 0}} << QList<double>{2.4, 6, -2.4, 6, -2.4, -6} << Kind::Double
      << 1e-12;
  QTest::newRow("right about the origin")
      << QList<Click>{{'R', 0, 0}}
      << QList<double>{2 * shrink, 5 * shrink, -2 * shrink, 5 * shrink, -2 * shrink, -5 * shrink}
      << Kind::Double << 1e-12;
  QTest::newRow("left about (1, 1)")
      << QList<Click>{{'L', 1, 1}} << QList<double>{2.2, 5.8, -2.6, 5.8, -2.6, -6.2} << Kind::Double
      << 1e-12;
  QTest::newRow("left then right at one place returns the figure")
      << QList<Click>{{'L', 3.5f, -1.25f}, {'R', 3.5f, -1.25f}}
      << QList<double>{2, 5, -2, 5, -2, -5} << Kind::Double << 1e-12;
  QTest::newRow("right then left at one place returns the figure")
      << QList<Click>{{'R', -7.3f, 11.9f}, {'L', -7.3f, 11.9f}}
      << QList<double>{2, 5, -2, 5, -2, -5} << Kind::Double << 1e-6;
  QTest::newRow("a click on a point leaves it exactly")
      << QList<Click>{{'L', -2, 5}} << QList<double>{2.8, 5, -2, 5, -2, -7} << Kind::Double
      << 1e-12;
  // The difference is taken in single precision before the factor widens it.
  const float q = 0.1f;
  const auto scaled = [q](float c) {
    return static_cast<double>(c - q) * 1.2 + static_cast<double>(q);
  };
  QTest::newRow("the difference to the click is single precision")
      << QList<Click>{{'L', q, q}}
      << QList<double>{scaled(2), scaled(5), scaled(-2), scaled(5), scaled(-2), scaled(-5)}
      << Kind::Double << 0.0;
  QTest::newRow("middle before any factor collapses onto the click")
      << QList<Click>{{'M', 1.5f, -0.75f}} << QList<double>{1.5, -0.75, 1.5, -0.75, 1.5, -0.75}
      << Kind::Single << 0.0;
  QTest::newRow("a collapsed figure stays together")
      << QList<Click>{{'M', 1.5f, -0.75f}, {'L', 4, 4}, {'R', -9, 2}}
      // (1.5, -0.75) -> (1, -1.7) -> (10 / 1.2 - 9, 2 - 3.7 / 1.2) for all three.
      << QList<double>{10 / 1.2 - 9,  2 - 3.7 / 1.2, 10 / 1.2 - 9,
                       2 - 3.7 / 1.2, 10 / 1.2 - 9,  2 - 3.7 / 1.2}
      << Kind::Double << 1e-12;
  QTest::newRow("middle after a left scales by 1.2 again")
      << QList<Click>{{'L', 0, 0}, {'M', 0, 0}} << QList<double>{2.88, 7.2, -2.88, 7.2, -2.88, -7.2}
      << Kind::Double << 1e-12;
  QTest::newRow("middle after a right scales by 1 / 1.2 again")
      << QList<Click>{{'R', 0, 0}, {'M', 0, 0}}
      << QList<double>{2 / 1.44, 5 / 1.44, -2 / 1.44, 5 / 1.44, -2 / 1.44, -5 / 1.44}
      << Kind::Double << 1e-12;
}

void TestFigure::scale() {
  QFETCH(QList<Click>, clicks);
  QFETCH(QList<double>, expected);
  QFETCH(Kind, kind);
  QFETCH(double, tolerance);

  Figure figure = LoadedFigure();
  for (const Click& click : clicks) Press(figure, click);

  const auto coordinates = Coordinates(figure);
  for (qsizetype i = 0; i < coordinates.size(); ++i) {
    QVERIFY2(std::fabs(coordinates[i]->ToDouble() - expected[i]) <= tolerance,
             qPrintable(QString("coordinate %1 of %2").arg(i).arg(oracle::Describe(figure))));
    QCOMPARE(coordinates[i]->kind(), kind);
  }
}

void TestFigure::step_data() {
  QTest::addColumn<LooseValue>("x");
  QTest::addColumn<double>("expectedX");

  QTest::newRow("from the load step") << LooseValue(Whole(2)) << 2.2;
  QTest::newRow("from a single-precision x") << LooseValue(1.5f) << 1.7;
  QTest::newRow("from a scaled x") << LooseValue(-13.75) << -13.55;
  QTest::newRow("from an empty x") << LooseValue() << 0.2;
}

// A step moves only the first point, in double precision, onto y = 5 sin x.
void TestFigure::step() {
  QFETCH(LooseValue, x);
  QFETCH(double, expectedX);

  Figure figure = LoadedFigure();
  figure.ZoomFactor = ShrinkingFactor();
  figure.Pt1X = x;
  StepAlongSine(figure);

  QCOMPARE(figure.Pt1X.kind(), Kind::Double);
  QCOMPARE(figure.Pt1Y.kind(), Kind::Double);
  QVERIFY(std::fabs(figure.Pt1X.ToDouble() - expectedX) < 1e-12);
  QCOMPARE(figure.Pt1Y.ToDouble(), 5.0 * std::sin(figure.Pt1X.ToDouble()));
  const Figure loaded = LoadedFigure();
  for (const auto& [now, then] :
       {std::pair(&figure.Pt2X, &loaded.Pt2X), std::pair(&figure.Pt2Y, &loaded.Pt2Y),
        std::pair(&figure.Pt3X, &loaded.Pt3X), std::pair(&figure.Pt3Y, &loaded.Pt3Y)}) {
    QVERIFY2(oracle::SameNumber(*now, *then), qPrintable(oracle::Describe(figure)));
  }
  QCOMPARE(figure.TickInterval.ToDouble(), 100.0);
  QCOMPARE(figure.ZoomFactor.ToDouble(), ShrinkingFactor().ToDouble());
}

// From x = 2 the point leaves the surface's right edge (x = 20) after about 90 steps and keeps
// going: nothing stops or wraps it.
void TestFigure::walkPassesTwentyAndGoesOn() {
  Figure figure = LoadedFigure();
  StepAlongSine(figure);
  QVERIFY(std::fabs(figure.Pt1Y.ToDouble() - 4.0424) < 1e-3);  // 5 sin 2.2
  for (int i = 1; i < 89; ++i) StepAlongSine(figure);
  QVERIFY(figure.Pt1X.ToDouble() < 20);
  StepAlongSine(figure);
  StepAlongSine(figure);
  QVERIFY(figure.Pt1X.ToDouble() > 20);
  for (int i = 91; i < 1000; ++i) StepAlongSine(figure);
  QVERIFY(std::fabs(figure.Pt1X.ToDouble() - 202) < 1e-9);
  QVERIFY(std::fabs(figure.Pt1Y.ToDouble()) <= 5);
}

// Enlarging away from the click makes coordinates grow by 1.2 a click: past the float range they
// can no longer be converted for drawing, later they become infinite; scaling never makes a NaN.
// Shrinking does not bring an infinity back.
void TestFigure::enlargingWithoutBound() {
  Figure figure = LoadedFigure();
  int last_drawable = -1;
  int first_infinite = -1;
  for (int click = 1; click <= 5000; ++click) {
    Press(figure, {'L', 0, 0});
    const double y = figure.Pt1Y.ToDouble();
    QVERIFY2(!std::isnan(y), qPrintable(QString("NaN after %1 clicks").arg(click)));
    const auto single = figure.Pt1Y.ToSingle();
    if (single) {
      QVERIFY(std::isinf(y) || std::fabs(y) <= FLT_MAX);
      if (std::isfinite(*single)) last_drawable = click;
    }
    if (std::isinf(y) && first_infinite < 0) first_infinite = click;
  }
  // 5 * 1.2^n passes FLT_MAX (3.4e38) near n = 478 and DBL_MAX (1.8e308) near n = 3882.
  QVERIFY2(last_drawable > 450 && last_drawable < 500, qPrintable(QString::number(last_drawable)));
  QVERIFY2(first_infinite > 3850 && first_infinite < 3900,
           qPrintable(QString::number(first_infinite)));
  // An infinity converts to an infinity: the drawing side decides what to do with it.
  QVERIFY(figure.Pt1Y.ToSingle() && std::isinf(*figure.Pt1Y.ToSingle()));

  for (int click = 0; click < 100; ++click) Press(figure, {'R', 3, -4});
  for (const LooseValue* c : Coordinates(figure)) QVERIFY(std::isinf(c->ToDouble()));
  StepAlongSine(figure);
  QVERIFY(std::isinf(figure.Pt1X.ToDouble()));
  QVERIFY(std::isnan(figure.Pt1Y.ToDouble()));  // sin of an infinity
}

QTEST_APPLESS_MAIN(TestFigure)
#include "test_figure.moc"
