// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Where the colour window's controls sit, what they show when it opens, and how focus moves.

#include <QApplication>
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>
#include <algorithm>
#include <vector>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/samples.h"

using harness::HasPixel;
using harness::Rgb;
using harness::Shot;

namespace {

const QColor kWindowBack = Rgb(128, 255, 255);

enum class Face { kNone, kDefault, kGothic };

struct ExpectedControl {
  harness::ControlLook look;
  int tab_stop;  // place in the tab order; -1 for a control that never takes the focus
  QColor ink;    // the caption's colour; invalid where it is not checked
  Face face;
  double points;
  bool bold;
  bool italic;
};

// Built on demand: two colours come from the system palette, which needs the application.
std::vector<ExpectedControl> Controls() {
  const QColor white = Rgb(255, 255, 255);
  const QColor black = Rgb(0, 0, 0);
  const QColor button_face = QApplication::palette().color(QPalette::Button);
  const QColor swatch_default = QApplication::palette().color(QPalette::Base);
  const QString none;
  // clang-format off
  return {
    // name                        place                text      sample                     back                 tab ink    face            pt     bold   italic
    {{controls::kRedBar,           {128, 352, 97, 33},  none,     {48, 16},                  {}},                 0,  {},    Face::kNone,    0,     false, false},
    {{controls::kGreenBar,         {128, 392, 97, 33},  none,     {48, 16},                  {}},                 1,  {},    Face::kNone,    0,     false, false},
    {{controls::kBlueBar,          {128, 432, 97, 33},  none,     {48, 16},                  {}},                 2,  {},    Face::kNone,    0,     false, false},
    {{controls::kEndButton,        {472, 472, 81, 33},  "End",    oracle::kEndButtonSample,  Rgb(255, 255, 128)}, 3,  {},    Face::kGothic,  12,    true,  false},
    {{controls::kSizeBar,          {48, 336, 33, 121},  none,     {16, 60},                  {}},                 4,  {},    Face::kNone,    0,     false, false},
    {{controls::kDiscSurface,      {16, 8, 313, 297},   none,     {5, 5},                    white},              5,  {},    Face::kNone,    0,     false, false},
    {{controls::kRedLabel,         {232, 352, 57, 25},  "r",      {3, 12},                   white},              -1, black, Face::kGothic,  12,    true,  true},
    {{controls::kGreenLabel,       {232, 392, 57, 25},  "g",      {3, 12},                   white},              -1, black, Face::kGothic,  12,    true,  true},
    {{controls::kBlueLabel,        {232, 432, 57, 25},  "b",      {3, 12},                   white},              -1, black, Face::kGothic,  12,    true,  true},
    {{controls::kSizeLabel,        {32, 472, 57, 25},   "size",   {3, 12},                   white},              -1, black, Face::kGothic,  12,    true,  true},
    {{controls::kForm2Button,      {232, 480, 57, 25},  "Form2",  {3, 12},                   button_face},        6,  {},    Face::kDefault, 0,     false, false},
    {{controls::kClockLabel,       {360, 384, 209, 57}, "Label5", {3, 50},                   Rgb(255, 0, 0)},     -1, white, Face::kGothic,  15.75, true,  false},
    {{controls::kMixedSwatch,      {464, 112, 49, 49},  none,     oracle::kMixedSample,      black},              -1, {},    Face::kNone,    0,     false, false},
    {{controls::kComplementSwatch, {464, 208, 57, 57},  none,     oracle::kComplementSample, swatch_default},     -1, {},    Face::kNone,    0,     false, false},
  };
  // clang-format on
}

// The controls that take the focus, in tab order.
QStringList TabStops() {
  std::vector<ExpectedControl> stops;
  for (const ExpectedControl& expected : Controls()) {
    if (expected.tab_stop >= 0) stops.push_back(expected);
  }
  std::sort(stops.begin(), stops.end(), [](const ExpectedControl& a, const ExpectedControl& b) {
    return a.tab_stop < b.tab_stop;
  });
  QStringList names;
  for (const ExpectedControl& expected : stops) names << QString::fromLatin1(expected.look.name);
  return names;
}

}  // namespace

class ColourLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(window_.Open()); }
  void cleanup() { window_.Close(); }

  void windowSizeAndBackground() {
    QCOMPARE(window_.window()->size(), QSize(599, 537));
    const QImage shot = Shot(window_.window());
    // Spots that no control covers.
    for (const QPoint at : {QPoint(400, 20), QPoint(340, 200), QPoint(5, 530), QPoint(590, 530)}) {
      QCOMPARE(shot.pixelColor(at), kWindowBack);
    }
  }

  void controls_data() {
    QStringList names;
    for (const ExpectedControl& expected : Controls()) names << expected.look.name;
    harness::AddRowPerControl(names);
  }

  void controls() {
    QFETCH(int, row);
    const ExpectedControl expected = Controls()[row];
    QCOMPARE(harness::LookMismatch(window_.window(), expected.look), QString());
    QWidget* control = window_.Control(expected.look.name);
    if (expected.ink.isValid()) QVERIFY(HasPixel(Shot(control), expected.ink));

    const QFont font = control->font();
    if (expected.face == Face::kDefault) {
      QCOMPARE(font, QApplication::font(control));
    } else if (expected.face == Face::kGothic) {
      // The face drawn is one of the proportional Gothic ones, IPAPGothic where no other is, in
      // every locale: the raw font names the face itself, not the locale's name for it.
      const QStringList gothic = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                  QStringLiteral("IPAPGothic")};
      const QString face = QRawFont::fromFont(font).familyName();
      QVERIFY2(gothic.contains(face), qPrintable(face));
      // Proportional: the fixed-pitch Gothic faces give every Latin letter the same advance.
      const QFontMetrics metrics(font);
      QVERIFY(metrics.horizontalAdvance(QLatin1Char('i')) <
              metrics.horizontalAdvance(QLatin1Char('W')));
      QCOMPARE(font.pointSizeF(), expected.points);
      QCOMPARE(font.bold(), expected.bold);
      QCOMPARE(font.italic(), expected.italic);
    }

    if (expected.tab_stop < 0) QCOMPARE(control->focusPolicy(), Qt::NoFocus);
  }

  // Nothing sits in the window that the table above does not know of.
  void noOtherControls() {
    QStringList expected;
    for (const ExpectedControl& control : Controls()) expected << control.look.name;
    expected.sort();
    QCOMPARE(harness::ControlNames(window_.window()), expected);
  }

  // The round swatch is a circle inscribed in its place: its black outline touches the middle
  // of all four sides and the window shows in the corners.
  void roundSwatchFillsItsPlace() {
    QWidget* swatch = window_.Control(controls::kMixedSwatch);
    QVERIFY(swatch);
    const QImage shot = Shot(swatch);
    const int last = swatch->width() - 1;
    const int mid = last / 2;
    for (const QPoint at : {QPoint(0, mid), QPoint(last, mid), QPoint(mid, 0), QPoint(mid, last)}) {
      QVERIFY2(shot.pixelColor(at) == Rgb(0, 0, 0),
               qPrintable(QStringLiteral("no outline at %1,%2").arg(at.x()).arg(at.y())));
    }
    for (const QPoint at : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
      QCOMPARE(shot.pixelColor(at), kWindowBack);
    }
  }

  void tabOrder() {
    const QStringList stops = TabStops();
    // Once round, the last Tab coming back to the first control, then one step back.
    const QStringList round_and_back = stops + QStringList{stops.first(), stops.last()};
    QCOMPARE(harness::FocusWalk(stops.size()), round_and_back);
  }

  void resizeMovesNoControl_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("free");  // a spot of the resized window that no control covers
    QTest::newRow("larger") << QSize(900, 700) << QPoint(850, 650);
    QTest::newRow("smaller") << QSize(300, 200) << QPoint(5, 195);
  }

  void resizeMovesNoControl() {
    QFETCH(QSize, size);
    QFETCH(QPoint, free);
    window_.window()->resize(size);
    QTRY_COMPARE(window_.window()->size(), size);
    for (const ExpectedControl& expected : Controls()) {
      QWidget* control = window_.Control(expected.look.name);
      QVERIFY(control);
      QCOMPARE(control->geometry(), expected.look.place);
    }
    QCOMPARE(Shot(window_.window()).pixelColor(free), kWindowBack);
  }

 private:
  harness::ColourWindow window_;
};

QTEST_MAIN(ColourLayoutTest)
#include "test_colour_layout.moc"
