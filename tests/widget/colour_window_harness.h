#pragma once

// Shared pieces of the colour window's widget tests: a clock that says what the test wants, the
// window opened as the program opens it, and user input and pixel reading on its controls.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

#include "colour_window/form1.h"
#include "toolkit/clock.h"

namespace harness {

// What the fake clock reports; a test may change it between ticks.
struct ClockReading {
  float seconds = 0.0f;
  QString text;
};

class FakeClock : public toolkit::Clock {
 public:
  explicit FakeClock(std::shared_ptr<const ClockReading> reading) : reading_(std::move(reading)) {}
  float SecondsSinceMidnight() const override { return reading_->seconds; }
  QString NowText() const override { return reading_->text; }

 private:
  std::shared_ptr<const ClockReading> reading_;
};

// The colour window with a fake clock, loaded and shown as the program does it. Its own
// one-second timer is stopped before it shows, so the only ticks are the ones a test fires.
class ColourWindow {
 public:
  // Opens a fresh window; false when it never became exposed and active.
  bool Open();
  // Deletes the window unless it already deleted itself.
  void Close();

  Form1* window() const { return window_; }
  ClockReading& clock() { return *clock_; }
  // The tick interval the window gave its timer, read before the fixture stopped it.
  int original_tick_ms() const { return original_tick_ms_; }

  QWidget* Control(const char* name) const;
  QScrollBar* Bar(const char* name) const;
  // Fires the window's timer once.
  void Tick() const;

 private:
  QPointer<Form1> window_;
  std::shared_ptr<ClockReading> clock_ = std::make_shared<ClockReading>();
  int original_tick_ms_ = 0;
};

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

// Everything the widget paints, as it paints it now.
QImage Shot(QWidget* widget);
QColor PixelOf(QWidget* widget, QPoint at);
// What the screen shows of the widget: its part of its window's backing store, which changes only
// when the widget asked for a repaint and the event loop has run.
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

}  // namespace harness

Q_DECLARE_METATYPE(harness::Gesture)
