// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Fine thumb drags: once Shift is held during a drag, the thumb moves one small step per pixel,
// so every value of every bar is one drag away, and the windows take it as they take any drag.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/samples.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/controls/timer.h"

using harness::DragLeg;
using harness::DragThumbAlong;

namespace {

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kNoKeys = Qt::NoModifier;

// What a bar's Scroll events carried: the value in place at each, and whether the thumb was held
// down at every one.
struct ScrollLog {
  QList<int> values;
  bool all_held = true;
};

// Records every Scroll of `bar` into `log` for as long as `owner` lives.
void Record(QScrollBar* bar, ScrollLog& log, QObject* owner) {
  auto* toolkit_bar = qobject_cast<toolkit::ScrollBarWidget*>(bar);
  QVERIFY(toolkit_bar);
  QObject::connect(toolkit_bar, &toolkit::ScrollBarWidget::Scroll, owner, [toolkit_bar, &log] {
    log.values << toolkit_bar->value();
    log.all_held = log.all_held && toolkit_bar->isSliderDown();
  });
}

// The values a bar passes through from `start`, one small step per pixel, stopping at its ends.
QList<int> OneStepPerPixel(const QScrollBar* bar, int start, int pixels) {
  QList<int> values;
  for (int i = 1; i <= qAbs(pixels); ++i) {
    const int value =
        qBound(bar->minimum(), start + (pixels > 0 ? i : -i) * bar->singleStep(), bar->maximum());
    if (values.isEmpty() ? value != start : value != values.last()) values << value;
  }
  return values;
}

}  // namespace

class FineDragTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    colour_.Close();
    scaling_.Close();
  }

  // Each pixel of a drag with Shift held gives the next value, from the press on; the window's
  // own handler takes each one.
  void shiftDragVisitsEveryValue_data() {
    QTest::addColumn<bool>("scaling");  // the scaling window's bar, or else the colour window's
    QTest::addColumn<QByteArray>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QByteArray>("label");  // where the colour window shows the value
    QTest::newRow("red from 0 to 200") << false << QByteArray(controls::kRedBar) << 0 << 200 << 200
                                       << QByteArray(controls::kRedLabel);
    QTest::newRow("green to 128") << false << QByteArray(controls::kGreenBar) << 0 << 128 << 128
                                  << QByteArray(controls::kGreenLabel);
    QTest::newRow("blue one below its maximum") << false << QByteArray(controls::kBlueBar) << 255
                                                << -1 << 254 << QByteArray(controls::kBlueLabel);
    QTest::newRow("red stops at its maximum") << false << QByteArray(controls::kRedBar) << 250 << 20
                                              << 255 << QByteArray(controls::kRedLabel);
    QTest::newRow("size from 50 up to 37") << false << QByteArray(controls::kSizeBar) << 50 << -13
                                           << 37 << QByteArray(controls::kSizeLabel);
    QTest::newRow("size from 1 down to 100") << false << QByteArray(controls::kSizeBar) << 1 << 99
                                             << 100 << QByteArray(controls::kSizeLabel);
    QTest::newRow("period from 500 back to 100")
        << true << QByteArray(controls::kRedBar) << 500 << -40 << 100 << QByteArray();
    QTest::newRow("period stops at 10")
        << true << QByteArray(controls::kRedBar) << 500 << -60 << 10 << QByteArray();
  }

  void shiftDragVisitsEveryValue() {
    QFETCH(bool, scaling);
    QFETCH(QByteArray, bar);
    QFETCH(int, start);
    QFETCH(int, pixels);
    QFETCH(int, expected);
    QFETCH(QByteArray, label);
    QVERIFY(scaling ? scaling_.Open() : colour_.Open());
    QScrollBar* scroll_bar = scaling ? scaling_.Bar() : colour_.Bar(bar.constData());
    QVERIFY(scroll_bar);
    scroll_bar->setValue(start);
    ScrollLog log;
    Record(scroll_bar, log, this);

    DragThumbAlong(scroll_bar, {{pixels, kShift}});

    QCOMPARE(scroll_bar->value(), expected);
    QCOMPARE(log.values, OneStepPerPixel(scroll_bar, start, pixels));
    QVERIFY(log.all_held);
    if (scaling) {
      // The period reached is the one the next Move runs at.
      scaling_.Press(controls::kMoveButton);
      QCOMPARE(scaling_.Timer()->Interval(), expected);
    } else {
      QCOMPARE(colour_.Control(label.constData())->property("text").toString(),
               QString::number(expected));
    }
  }

  // Shift pressed in the middle of a plain drag turns the rest of it to fine steps from where the
  // thumb stands, even after Shift is let go; the next plain drag follows the pointer again.
  void shiftMidDragContinuesFromTheThumb() {
    QVERIFY(colour_.Open());
    QScrollBar* red = colour_.Bar(controls::kRedBar);
    QVERIFY(red);
    DragThumbAlong(red, {{12, kNoKeys}});
    const int plain = red->value();
    QVERIFY2(plain > 24, "a plain drag pixel is worth several values");

    red->setValue(0);
    DragThumbAlong(red, {{12, kNoKeys}, {7, kShift}, {5, kNoKeys}});
    QCOMPARE(red->value(), plain + 12);
    QCOMPARE(colour_.Control(controls::kRedLabel)->property("text").toString(),
             QString::number(plain + 12));
    const auto swatch_pixel = [&] {
      return harness::OnScreenPixel(colour_.Control(controls::kMixedSwatch), oracle::kMixedSample);
    };
    const QColor mixed = harness::Rgb(plain + 12, 0, 0);
    QCOMPARE(harness::Await(swatch_pixel, mixed), mixed);

    red->setValue(0);
    DragThumbAlong(red, {{12, kNoKeys}});
    QCOMPARE(red->value(), plain);
  }

  // Shift keeps its meaning everywhere else on a bar: each of these moves the bar as it moves a
  // plain Qt scroll bar of the same size and steps, and takes no value.
  void shiftElsewhereAsInQt_data() {
    QTest::addColumn<int>("gesture");
    QTest::newRow("Shift-click on the track") << 0;
    QTest::newRow("Shift-click on an arrow") << 1;
    QTest::newRow("Shift with the wheel") << 2;
  }

  void shiftElsewhereAsInQt() {
    QFETCH(int, gesture);
    QVERIFY(colour_.Open());
    QScrollBar* green = colour_.Bar(controls::kGreenBar);
    QVERIFY(green);
    QScrollBar plain(green->orientation());
    plain.resize(green->size());
    plain.setRange(green->minimum(), green->maximum());
    plain.setSingleStep(green->singleStep());
    plain.setPageStep(green->pageStep());
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    ScrollLog log;
    Record(green, log, this);

    for (QScrollBar* bar : {green, &plain}) {
      bar->setValue(100);
      switch (gesture) {
        case 0:
          QTest::mouseClick(bar, Qt::LeftButton, kShift,
                            harness::PartRect(bar, QStyle::SC_ScrollBarAddPage).center());
          break;
        case 1:
          QTest::mouseClick(bar, Qt::LeftButton, kShift,
                            harness::PartRect(bar, QStyle::SC_ScrollBarAddLine).center());
          break;
        default: {
          const QPointF at = bar->rect().center();
          QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                            kShift, Qt::NoScrollPhase, false);
          QApplication::sendEvent(bar, &wheel);
        }
      }
    }
    QVERIFY(plain.value() != 100);
    QCOMPARE(green->value(), plain.value());
    QVERIFY(log.values.isEmpty());
  }

  // A screen reader finds the gesture in every bar's help, asked for, and not in the description
  // it reads at every focus.
  void describedToScreenReaders() {
    QVERIFY(colour_.Open());
    QVERIFY(scaling_.Open());
    for (QScrollBar* bar :
         {colour_.Bar(controls::kRedBar), colour_.Bar(controls::kGreenBar),
          colour_.Bar(controls::kBlueBar), colour_.Bar(controls::kSizeBar), scaling_.Bar()}) {
      QAccessibleInterface* said = QAccessible::queryAccessibleInterface(bar);
      QVERIFY(said);
      QVERIFY(said->text(QAccessible::Help).contains(QStringLiteral("Shift")));
      QCOMPARE(said->text(QAccessible::Description), QString());
    }
  }

 private:
  harness::ColourWindow colour_;
  harness::ScalingWindow scaling_;
};

QTEST_MAIN(FineDragTest)
#include "test_fine_drag.moc"
