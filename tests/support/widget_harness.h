// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Pieces the widget tests of every window share: finding controls, user input on scroll bars,
// timers fired by hand, the focus walk, and reading the pixels a widget paints.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace harness {

// A window's control by its name, or null.
QWidget* ControlOf(const QWidget* window, const char* name);
QScrollBar* BarOf(const QWidget* window, const char* name);
// Emits the Fired signal of the window's toolkit timer `name` once, whether or not its signals
// are blocked; does nothing when there is no such timer.
void FireTimer(const QWidget* window, const char* name);

// How a window should show one of its controls.
struct ControlLook {
  const char* name;
  QRect place;
  QString text;   // null for a control without a caption
  QPoint sample;  // a point inside the control where it shows `back`
  QColor back;    // invalid where the control has no flat colour of its own
};
// What differs between `look` and the control as `window` shows it: its presence, visibility,
// place, caption, and the colour at the sample point, which must also be the control's own (no
// other widget covers it there). Empty when nothing does.
QString LookMismatch(const QWidget* window, const ControlLook& look);
// One data row per control, named after it, holding its index in the column "row".
void AddRowPerControl(const QStringList& names);
// The names of the window's own controls, sorted.
QStringList ControlNames(const QWidget* window);

// The style option a scroll bar paints itself with; QScrollBar keeps its own builder protected.
QStyleOptionSlider SliderOption(const QScrollBar* bar);
// Where the style puts one part of a bar (thumb, arrows, track), in the bar's own pixels.
QRect PartRect(const QScrollBar* bar, QStyle::SubControl part);

// Presses the left button on the thumb, moves the pointer by `offset` in a few steps, releases.
void DragThumbBy(QScrollBar* bar, QPoint offset);
// Drags the thumb to where `value` sits on the track and returns the value the bar reached.
// A bar with more values than track pixels cannot stop on every value; DragSlack says how far
// off the reached value may be.
int DragThumbTo(QScrollBar* bar, int value);
int DragSlack(const QScrollBar* bar);

// One stretch of a thumb drag: the pointer's travel along the bar, in pixels toward its maximum
// (negative toward its minimum), with the keys held during it.
struct DragLeg {
  int pixels = 0;
  Qt::KeyboardModifiers keys;
};
// Presses the left button in the middle of the thumb with the first leg's keys held, moves the
// pointer through the legs one pixel at a time, and releases at the end with the last leg's keys.
void DragThumbAlong(QScrollBar* bar, const QList<DragLeg>& legs);

// A plain left click in the middle of a bar's part.
void ClickPart(QScrollBar* bar, QStyle::SubControl part);
// Wheel notches over the widget; negative turns toward the user.
void WheelNotches(QWidget* widget, int notches);

// Ways to move a bar other than dragging its thumb.
enum class Gesture {
  kAddArrow,     // click the arrow toward the maximum
  kSubArrow,     // click the arrow toward the minimum
  kAddTrack,     // click the track on the maximum's side of the thumb
  kSubTrack,     // click the track on the minimum's side of the thumb
  kKeyForward,   // Right on a horizontal bar, Down on a vertical one
  kKeyPageDown,  // PageDown
  kKeyEnd,       // End
  kKeyHome,      // Home
  kWheelTowardUser,
};
void Perform(QScrollBar* bar, Gesture gesture);
void Perform(QScrollBar* bar, const QList<Gesture>& gestures);

// The name of the control holding the keyboard focus now, then after each of `tabs` presses of
// Tab, then after one Backtab: for comparing with the expected tab order.
QStringList FocusWalk(int tabs);

// Everything the widget paints, as it paints it now.
QImage Shot(QWidget* widget);
QColor PixelOf(QWidget* widget, QPoint at);
// What the screen shows of the widget: its part of its window's backing store, which changes only
// when the widget asked for a repaint and the event loop has run. In the backing store's device
// pixels, whose ratio (the image's devicePixelRatio) may differ from the widget's own.
QImage OnScreen(QWidget* widget);
QColor OnScreenPixel(QWidget* widget, QPoint at);

// The colour as the tests spell colours.
inline QColor Rgb(int red, int green, int blue) {
  return QColor(red, green, blue);
}

// Runs the event loop until read() returns `awaited` or a few seconds pass, and returns the last
// reading; for comparing what the screen shows once the pending repaints are done.
template <class Read, class Value>
Value Await(Read read, const Value& awaited) {
  // Whether the wait succeeded shows in the caller's comparison of the reading.
  static_cast<void>(QTest::qWaitFor([&] { return read() == awaited; }));
  return read();
}

// Whether `image` has at least one pixel of exactly `colour`.
bool HasPixel(const QImage& image, const QColor& colour);

// The pixels where two pictures of the same size differ, row by row.
QList<QPoint> ChangedPixels(const QImage& before, const QImage& after);

}  // namespace harness

Q_DECLARE_METATYPE(harness::Gesture)
