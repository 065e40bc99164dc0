// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Where the scaling window's controls sit and what they show when it opens.

#include <QApplication>
#include <QTest>

#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/timer.h"

using harness::Shot;

namespace {

// In tab order. Built on demand: the button face comes from the application's palette.
QList<harness::ControlLook> Controls() {
  const QColor button_face = QApplication::palette().color(QPalette::Button);
  const QString none;
  // clang-format off
  return {
    // name                    place                 text     sample    back
    {controls::kFigureSurface, {16, 32, 273, 249},   none,    {5, 5},   oracle::kSurfaceBack},
    {controls::kPlotButton,    {40, 288, 73, 33},    "Plot",  {3, 16},  button_face},
    {controls::kMoveButton,    {136, 288, 65, 33},   "Move",  {3, 16},  button_face},
    {controls::kPauseButton,   {232, 288, 57, 33},   "Pause", {3, 16},  button_face},
    {controls::kPeriodBar,     {136, 336, 73, 17},   none,    {36, 8},  {}},
  };
  // clang-format on
}

QStringList Names() {
  QStringList names;
  for (const harness::ControlLook& control : Controls()) names << control.name;
  return names;
}

}  // namespace

class ScalingLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(window_.Open()); }
  void cleanup() { window_.Close(); }

  void captionSizeAndBackground() {
    QWidget* window = window_.window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Zedizer"));
    QCOMPARE(window->size(), QSize(324, 368));
    // Nothing sets the window's colour: spots no control covers show the toolkit's default.
    const QColor back = QApplication::palette().color(QPalette::Window);
    const QImage shot = Shot(window);
    for (const QPoint at : {QPoint(5, 5), QPoint(318, 5), QPoint(300, 150), QPoint(20, 300),
                            QPoint(5, 362), QPoint(318, 362)}) {
      QCOMPARE(shot.pixelColor(at), back);
    }
  }

  void controls_data() { harness::AddRowPerControl(Names()); }

  void controls() {
    QFETCH(int, row);
    const harness::ControlLook expected = Controls()[row];
    QCOMPARE(harness::LookMismatch(window_.window(), expected), QString());
    // Every caption is in the default font.
    QWidget* control = window_.Control(expected.name);
    if (!expected.text.isNull()) QCOMPARE(control->font(), QApplication::font(control));
  }

  // Nothing sits in the window that the table above does not know of.
  void noOtherControls() {
    QStringList expected = Names();
    expected.sort();
    QCOMPARE(harness::ControlNames(window_.window()), expected);
  }

  // The first control holds the focus on opening; Tab runs through the table's order.
  void tabOrder() {
    const QStringList stops = Names();
    const QStringList round_and_back = stops + QStringList{stops.first(), stops.last()};
    QCOMPARE(harness::FocusWalk(stops.size()), round_and_back);
  }

  // A grey one-pixel frame round a blank inner area of 271 x 247 pixels: nothing drawn yet. The
  // surface holds the focus on opening, so every other pixel of its frame is a black dot.
  void surfaceOpensBlank() {
    QWidget* surface = window_.Surface();
    QVERIFY(surface->hasFocus());
    const QImage shot = Shot(surface);
    QCOMPARE(shot.size(), oracle::kInnerSize + QSize(2, 2));
    const QRect outer = shot.rect();
    const auto frame = [](int x, int y) {
      return (x + y) % 2 == 1 ? oracle::kInk : oracle::kFrame;
    };
    for (int x = 0; x < outer.width(); ++x) {
      QCOMPARE(shot.pixelColor(x, 0), frame(x, 0));
      QCOMPARE(shot.pixelColor(x, outer.bottom()), frame(x, outer.bottom()));
    }
    for (int y = 0; y < outer.height(); ++y) {
      QCOMPARE(shot.pixelColor(0, y), frame(0, y));
      QCOMPARE(shot.pixelColor(outer.right(), y), frame(outer.right(), y));
    }
    const oracle::SurfaceReading reading = window_.Read();
    QCOMPARE(reading.rings, QList<QPoint>{});
    QCOMPARE(reading.strays, QList<QPoint>{});
  }

  void periodBarAndStoppedTimer() {
    const QScrollBar* bar = window_.Bar();
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 10);
    QCOMPARE(bar->maximum(), 3000);
    QCOMPARE(bar->singleStep(), 10);
    QCOMPARE(bar->pageStep(), 200);
    QCOMPARE(bar->value(), 500);
    QCOMPARE(window_.Timer()->Interval(), 0);
  }

 private:
  harness::ScalingWindow window_;
};

QTEST_MAIN(ScalingLayoutTest)
#include "test_scaling_layout.moc"
