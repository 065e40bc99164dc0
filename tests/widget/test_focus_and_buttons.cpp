// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Focus shown on every tab stop of both windows from the moment they open, without changing any
// colour they must show; buttons whose bevel lies on their rectangle and whose face keeps its back
// colour in every state; Space, Enter and Return pressing a focused button.

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"

using harness::Rgb;
using harness::Shot;

namespace {

const QColor kBlack = Rgb(0, 0, 0);
const QColor kWhite = Rgb(255, 255, 255);
const QColor kGrey = Rgb(128, 128, 128);

using controls::kColourTabOrder;
using controls::kScalingTabOrder;

// What is wrong with the change focus made to a control's picture, `with` against `without`:
// the pixels that differ must be black and make a dotted frame, every other pixel of the outline
// of the rectangle they span, and nothing else may change. Empty when all is well; `frame` is
// set to that rectangle.
QString FocusMarkFaults(const QImage& with, const QImage& without, QRect& frame) {
  const QList<QPoint> changed = harness::ChangedPixels(without, with);
  if (changed.isEmpty()) return QStringLiteral("focus shows nowhere");
  frame = QRect(changed.first(), QSize(1, 1));
  for (const QPoint p : changed) frame |= QRect(p, QSize(1, 1));
  int outline = 2 * (frame.width() + frame.height()) - 4;
  for (const QPoint p : changed) {
    if (with.pixelColor(p) != kBlack) {
      return QStringLiteral("%1,%2 became %3").arg(p.x()).arg(p.y()).arg(with.pixelColor(p).name());
    }
    const bool on_outline = p.x() == frame.left() || p.x() == frame.right() ||
                            p.y() == frame.top() || p.y() == frame.bottom();
    if (!on_outline) return QStringLiteral("%1,%2 inside the frame changed").arg(p.x()).arg(p.y());
  }
  // Dotted: about every other pixel of the outline, less the few that were black already.
  if (changed.size() < outline / 2 - 4 || changed.size() > outline / 2 + 2) {
    return QStringLiteral("%1 of %2 outline pixels changed").arg(changed.size()).arg(outline);
  }
  return {};
}

// The window's control that has the focus, by name.
QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Button states as the user makes them; a press also gives the button the focus.
enum class State { kPlain, kFocused, kHovered, kPressed };

}  // namespace

Q_DECLARE_METATYPE(State)

class FocusAndButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    colour_.Close();
    scaling_.Close();
  }

  // Tab by Tab through each window: the stop holding the focus shows a dotted black frame, the
  // first one already when the window opens, and loses it with the focus; nothing else changes.
  void everyTabStopShowsFocus_data() {
    QTest::addColumn<bool>("scaling");
    QTest::addColumn<int>("stop");
    for (int stop = 0; stop < kColourTabOrder.size(); ++stop) {
      QTest::addRow("colour window, %s", qPrintable(kColourTabOrder[stop])) << false << stop;
    }
    for (int stop = 0; stop < kScalingTabOrder.size(); ++stop) {
      QTest::addRow("scaling window, %s", qPrintable(kScalingTabOrder[stop])) << true << stop;
    }
  }

  void everyTabStopShowsFocus() {
    QFETCH(bool, scaling);
    QFETCH(int, stop);
    QVERIFY(scaling ? scaling_.Open() : colour_.Open());
    const QString name = (scaling ? kScalingTabOrder : kColourTabOrder)[stop];
    QWidget* control =
        scaling ? scaling_.Control(qPrintable(name)) : colour_.Control(qPrintable(name));
    QVERIFY(control);
    for (int i = 0; i < stop; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), name);
    const QImage with = Shot(control);
    QTest::keyClick(control, Qt::Key_Tab);
    QVERIFY(!control->hasFocus());
    const QImage without = Shot(control);

    QRect frame;
    const QString faults = FocusMarkFaults(with, without, frame);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    if (name == (scaling ? controls::kFigureSurface : controls::kDiscSurface)) {
      // On a surface only its frame shows focus; the drawing inside keeps its colours.
      QCOMPARE(frame, control->rect());
    } else {
      QVERIFY(control->rect().adjusted(2, 2, -2, -2).contains(frame));
    }
  }

  // The bevel lies on the button's outermost pixels and every face pixel, outside the caption and
  // the focus frame, has exactly the back colour, whatever the button's state.
  void buttonBevelAndFace_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<State>("state");
    const std::pair<const char*, State> states[] = {{"plain", State::kPlain},
                                                    {"focused", State::kFocused},
                                                    {"hovered", State::kHovered},
                                                    {"pressed", State::kPressed}};
    for (const char* button : {controls::kEndButton, controls::kForm2Button}) {
      for (const auto& [state_name, state] : states) {
        QTest::addRow("%s, %s", button, state_name) << QByteArray(button) << state;
      }
    }
  }

  void buttonBevelAndFace() {
    QFETCH(QByteArray, button);
    QFETCH(State, state);
    QVERIFY(colour_.Open());
    // At 15 s the clock gives End (15, 240, 8).
    colour_.clock() = {15.0f, QStringLiteral("2024/01/02 0:00:15")};
    colour_.Tick();
    auto* control = qobject_cast<QAbstractButton*>(colour_.Control(button.constData()));
    QVERIFY(control);
    const QColor back = button == controls::kEndButton
                            ? Rgb(15, 240, 8)
                            : QApplication::palette().color(QPalette::Button);
    const QPoint middle = control->rect().center();
    const bool focused = state == State::kFocused || state == State::kPressed;
    const bool down = state == State::kPressed;
    if (focused) control->setFocus(Qt::TabFocusReason);
    if (state == State::kHovered) QTest::mouseMove(control, middle);
    if (down) QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(control->hasFocus(), focused);
    QCOMPARE(control->isDown(), down);
    const QImage shot = Shot(control);
    if (down) {
      // Slid off before letting go: no click, which would end the program on End.
      QTest::mouseMove(control, QPoint(-20, -20));
      QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    }

    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    const QColor light = down ? kBlack : kWhite;
    const QColor dark = down ? kWhite : kBlack;
    QStringList faults;
    const auto expect = [&](int x, int y, const QColor& colour, const char* what) {
      if (shot.pixelColor(x, y) != colour && faults.size() < 5) {
        faults << QStringLiteral("%1 at %2,%3 is %4")
                      .arg(what)
                      .arg(x)
                      .arg(y)
                      .arg(shot.pixelColor(x, y).name());
      }
    };
    for (int x = 1; x < right; ++x) {
      expect(x, 0, light, "top edge");
      expect(x, bottom, dark, "bottom edge");
    }
    for (int y = 1; y < bottom; ++y) {
      expect(0, y, light, "left edge");
      expect(right, y, dark, "right edge");
    }
    // The grey shadow inside the bevel: bottom and right when up, top and left when down.
    for (int x = 2; x < right - 1; ++x) expect(x, down ? 1 : bottom - 1, kGrey, "shadow");
    for (int y = 2; y < bottom - 1; ++y) expect(down ? 1 : right - 1, y, kGrey, "shadow");

    const QRect face = down ? QRect(QPoint(2, 2), QPoint(right - 1, bottom - 1))
                            : QRect(QPoint(1, 1), QPoint(right - 2, bottom - 2));
    const QRect caption = control->fontMetrics()
                              .boundingRect(control->rect(), Qt::AlignCenter, control->text())
                              .translated(down ? QPoint(1, 1) : QPoint())
                              .adjusted(-1, -1, 1, 1);
    const QRect focus_frame = control->rect().adjusted(4, 4, -4, -4);
    for (int y = face.top(); y <= face.bottom(); ++y) {
      for (int x = face.left(); x <= face.right(); ++x) {
        const bool on_focus_frame = focused && focus_frame.contains(x, y) &&
                                    !focus_frame.adjusted(1, 1, -1, -1).contains(x, y);
        if (!caption.contains(x, y) && !on_focus_frame) expect(x, y, back, "face");
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }

  // A focused button is pressed by Space, Enter and Return, and by no other key.
  void keysPressFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << 1;
    QTest::newRow("a letter") << int(Qt::Key_P) << 0;
  }

  void keysPressFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, clicks);
    QVERIFY(scaling_.Open());
    auto* plot = qobject_cast<QAbstractButton*>(scaling_.Control(controls::kPlotButton));
    QVERIFY(plot);
    QSignalSpy clicked(plot, &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QString(controls::kPlotButton));

    QTest::keyClick(plot, Qt::Key(key));
    QCOMPARE(clicked.size(), clicks);
    QCOMPARE(scaling_.Read().rings.size(), clicks == 0 ? 0 : 3);
  }

 private:
  harness::ColourWindow colour_;
  harness::ScalingWindow scaling_;
};

QTEST_MAIN(FocusAndButtonsTest)
#include "test_focus_and_buttons.moc"
