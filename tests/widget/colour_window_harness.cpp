/*
 * Opens the colour window on a clock the test controls, sends mouse, key and wheel input to its
 * scroll bars, and reads pixels back. A test calls Open first, finds controls by object name, and
 * ends with Close. The gestures ask the style where a bar's parts are at that moment and aim at
 * the middle of the part. Pixels are read in two ways: by rendering the widget afresh, or by
 * grabbing what its window already shows, which reveals a missing repaint.
 */
#include "tests/widget/colour_window_harness.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include "toolkit/timer.h"

namespace harness {

// The form's clock shares one reading with the fixture, so later changes through clock() reach the
// form. window_ only watches the form, and Close is what deletes it, also after a false return.
bool ColourWindow::Open() {
  clock_ = std::make_shared<ClockReading>();
  auto* form = new Form1(std::make_unique<FakeClock>(clock_));
  window_ = form;
  // Stopped at once, so a slow machine cannot slip a real tick into a test.
  auto* timer = form->findChild<toolkit::Timer*>(QStringLiteral("Timer1"));
  if (!timer) return false;
  original_tick_ms_ = timer->Interval();
  timer->SetInterval(0);
  form->Form_Load();
  form->show();
  form->activateWindow();
  // Activation is waited for only once the window is exposed; key input in the tests needs an
  // active window.
  return QTest::qWaitForWindowExposed(form) && QTest::qWaitForWindowActive(form);
}

void ColourWindow::Close() {
  delete window_;  // QPointer: null when the window already deleted itself
}

// Searches all descendants by object name. The result is null when the window is gone or has no
// such widget.
QWidget* ColourWindow::Control(const char* name) const {
  return window_ ? window_->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

// Also null when the control exists but is not a scroll bar.
QScrollBar* ColourWindow::Bar(const char* name) const {
  return qobject_cast<QScrollBar*>(Control(name));
}

void ColourWindow::Tick() const {
  if (!window_) return;
  if (auto* timer = window_->findChild<toolkit::Timer*>(QStringLiteral("Timer1"))) {
    // Emitting the signal directly delivers a tick even though the timer's interval was set to 0.
    // Directly connected slots have finished when Tick returns.
    emit timer->Fired();
  }
}

QStyleOptionSlider SliderOption(const QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  // During a drag the thumb's position can differ from the value when tracking is off, so both are
  // passed on.
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  // Some styles read the direction from this state flag rather than from the orientation field, so
  // both must agree.
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

// The thumb and the track parts move with the value, so fetch the rectangle again after each
// change instead of keeping it.
QRect PartRect(const QScrollBar* bar, QStyle::SubControl part) {
  const QStyleOptionSlider option = SliderOption(bar);
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void DragThumbBy(QScrollBar* bar, QPoint offset) {
  constexpr int kSteps = 4;
  const QPoint start = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
  for (int step = 1; step <= kSteps; ++step) {
    // Each point is computed from the start, not from the previous step, so rounding does not add
    // up. An offset of 40 pixels gives moves to 10, 20, 30 and 40, and the release then adds no
    // further movement.
    QTest::mouseMove(bar, start + offset * step / kSteps);
  }
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + offset);
}

namespace {

// How many pixels the thumb's leading edge can travel along the track.
int ThumbTravel(const QScrollBar* bar) {
  // A groove 200 pixels long with a thumb of 50 leaves 150 pixels of travel.
  const QRect groove = PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = PartRect(bar, QStyle::SC_ScrollBarSlider);
  return bar->orientation() == Qt::Horizontal ? groove.width() - thumb.width()
                                              : groove.height() - thumb.height();
}

}  // namespace

int DragThumbTo(QScrollBar* bar, int value) {
  const QRect groove = PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = PartRect(bar, QStyle::SC_ScrollBarSlider);
  // Turns the value into a distance along the track: with a range of 0 to 100 and 150 pixels of
  // travel, 50 lies 75 pixels in. The offset below then subtracts where the thumb stands now,
  // since a drag is relative.
  const int along = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), value,
                                                    ThumbTravel(bar), bar->invertedAppearance());
  const QPoint offset = bar->orientation() == Qt::Horizontal
                            ? QPoint(groove.left() + along - thumb.left(), 0)
                            : QPoint(0, groove.top() + along - thumb.top());
  DragThumbBy(bar, offset);
  return bar->value();
}

int DragSlack(const QScrollBar* bar) {
  // At least 1, so that a thumb filling its groove does not cause a division by zero.
  const int travel = std::max(1, ThumbTravel(bar));
  const int range = bar->maximum() - bar->minimum();
  // Values per pixel, rounded up: a range of 500 over 150 pixels gives 649 / 150 = 4, and a range
  // of 100 gives 1.
  return (range + travel - 1) / travel;
}

void ClickPart(QScrollBar* bar, QStyle::SubControl part) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, PartRect(bar, part).center());
}

void WheelNotches(QWidget* widget, int notches) {
  const QPointF at = widget->rect().center();
  // Qt counts wheel rotation in eighths of a degree, and a usual notch is 15 degrees, hence 120.
  // One notch toward the user is -120.
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

void Perform(QScrollBar* bar, Gesture gesture) {
  const bool horizontal = bar->orientation() == Qt::Horizontal;
  switch (gesture) {
    case Gesture::kAddArrow:
      ClickPart(bar, QStyle::SC_ScrollBarAddLine);
      break;
    case Gesture::kSubArrow:
      ClickPart(bar, QStyle::SC_ScrollBarSubLine);
      break;
    case Gesture::kAddTrack:
      ClickPart(bar, QStyle::SC_ScrollBarAddPage);
      break;
    case Gesture::kSubTrack:
      ClickPart(bar, QStyle::SC_ScrollBarSubPage);
      break;
    case Gesture::kKeyForward:
      QTest::keyClick(bar, horizontal ? Qt::Key_Right : Qt::Key_Down);
      break;
    case Gesture::kKeyPageDown:
      QTest::keyClick(bar, Qt::Key_PageDown);
      break;
    case Gesture::kKeyEnd:
      QTest::keyClick(bar, Qt::Key_End);
      break;
    case Gesture::kKeyHome:
      QTest::keyClick(bar, Qt::Key_Home);
      break;
    case Gesture::kWheelTowardUser:
      WheelNotches(bar, -1);
      break;
  }
}

// The gestures run in list order on the same bar, each starting from where the last one left it.
void Perform(QScrollBar* bar, const QList<Gesture>& gestures) {
  for (const Gesture gesture : gestures) Perform(bar, gesture);
}

QImage Shot(QWidget* widget) {
  // grab() makes the widget paint itself now, whether or not it asked for a repaint. RGB32 has no
  // alpha, so pixels compare as opaque colours.
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor PixelOf(QWidget* widget, QPoint at) {
  return Shot(widget).pixelColor(at);
}

QImage OnScreen(QWidget* widget) {
  QWidget* window = widget->window();
  const QImage all =
      window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  // The rectangle is in logical pixels, which match the image's pixels at a device pixel ratio of
  // 1.
  return all.copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

QColor OnScreenPixel(QWidget* widget, QPoint at) {
  return OnScreen(widget).pixelColor(at);
}

bool HasPixel(const QImage& image, const QColor& colour) {
  // rgb() gives full alpha, as the pixels of an RGB32 image do, so whole values can be compared.
  const QRgb wanted = colour.rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == wanted) return true;
    }
  }
  return false;
}

}  // namespace harness
