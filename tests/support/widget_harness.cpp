// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/widget_harness.h"

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "toolkit/controls/timer.h"

namespace harness {

// Finds a window's controls by object name, drives them with synthetic mouse, key and wheel
// events, and reads back their pixels. Scroll bar gestures take their geometry from PartRect,
// which asks the bar's own style, so they land on the parts as laid out at that moment. Pixels
// come from two sources: Shot has the widget paint itself anew, while OnScreen copies what its
// window has already painted. Lookups answer null for a missing window or control, but the gesture
// functions need a real widget.
QWidget* ControlOf(const QWidget* window, const char* name) {
  return window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

QScrollBar* BarOf(const QWidget* window, const char* name) {
  // The cast also gives null when the name belongs to a control that is not a scroll bar.
  return qobject_cast<QScrollBar*>(ControlOf(window, name));
}

void FireTimer(const QWidget* window, const char* name) {
  if (!window) return;
  auto* timer = window->findChild<toolkit::TimerObject*>(QString::fromLatin1(name));
  if (!timer) return;
  // A fixture may hold back the real ticks by blocking the timer's signals; this one goes through.
  const bool held_back = timer->signalsBlocked();
  timer->blockSignals(false);
  emit timer->Fired();
  // Put back the state found on entry, so a timer that was held back stays so. Ticks blocked
  // meanwhile are dropped by Qt, not queued.
  timer->blockSignals(held_back);
}

// Returns the first difference found, or an empty string when the control looks right. Existence,
// visibility and place are checked before any pixel is read, since the sample point only makes
// sense on a visible control in its expected place.
QString LookMismatch(const QWidget* window, const ControlLook& look) {
  QWidget* control = ControlOf(window, look.name);
  if (!control) return QStringLiteral("no such control");
  if (!control->isVisible()) return QStringLiteral("hidden");
  const QRect place = control->geometry();
  if (place != look.place) {
    return QStringLiteral("placed at %1,%2 %3x%4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
  }
  const QVariant text = control->property("text");
  // A null expected text means the control must have no text property at all; any other text is
  // compared with the caption.
  if (look.text.isNull() ? text.isValid() : text.toString() != look.text) {
    return QStringLiteral("caption \"%1\"").arg(text.isValid() ? text.toString() : "<none>");
  }
  // `sample` is in the control's pixels and `place` is relative to its parent, so this sum is a
  // window pixel for a direct child of the window.
  const QColor in_window = PixelOf(control->window(), look.place.topLeft() + look.sample);
  const QColor own = PixelOf(control, look.sample);
  // The window's picture includes whatever lies over the control, while the control's own does
  // not; a difference means something covers it there.
  if (in_window != own) {
    return QStringLiteral("covered: %1 shown where it paints %2").arg(in_window.name(), own.name());
  }
  // An invalid `back` leaves the colour unchecked.
  if (look.back.isValid() && in_window != look.back) {
    return QStringLiteral("shows %1 instead of %2").arg(in_window.name(), look.back.name());
  }
  return {};
}

void AddRowPerControl(const QStringList& names) {
  QTest::addColumn<int>("row");
  // Each data row is tagged with the control's name and carries its index, with which the test
  // finds its entry again.
  for (int row = 0; row < names.size(); ++row) QTest::newRow(qPrintable(names[row])) << row;
}

QStringList ControlNames(const QWidget* window) {
  QStringList names;
  // Direct children only, so widgets nested inside a control are not listed. Sorting below makes
  // the result independent of creation order.
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    names << child->objectName();
  }
  names.sort();
  return names;
}

// Rebuilds from public getters what QScrollBar's protected initStyleOption would fill in, so the
// style can be asked about the bar from outside.
QStyleOptionSlider SliderOption(const QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  // initFrom knows nothing of orientation, so the state flag styles look at has to be set by hand.
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

QRect PartRect(const QScrollBar* bar, QStyle::SubControl part) {
  const QStyleOptionSlider option = SliderOption(bar);
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void DragThumbBy(QScrollBar* bar, QPoint offset) {
  constexpr int kSteps = 4;
  // Taken once, before the press: the thumb moves during the drag, and every later point is
  // measured from this one.
  const QPoint start = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last move land exactly on the offset: 10 pixels go as
    // 3, 5, 8, 10.
    QTest::mouseMove(bar, start + offset * step / kSteps);
  }
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + offset);
}

namespace {

// How many pixels the thumb's leading edge can travel along the track.
int ThumbTravel(const QScrollBar* bar) {
  const QRect groove = PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = PartRect(bar, QStyle::SC_ScrollBarSlider);
  return bar->orientation() == Qt::Horizontal ? groove.width() - thumb.width()
                                              : groove.height() - thumb.height();
}

}  // namespace

int DragThumbTo(QScrollBar* bar, int value) {
  const QRect groove = PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = PartRect(bar, QStyle::SC_ScrollBarSlider);
  // Turns the value into pixels from the groove's start: with a range of 0 to 100 and 50 pixels of
  // travel, value 40 lies at 20. The offset is that place less the thumb's present one.
  const int along = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), value,
                                                    ThumbTravel(bar), bar->invertedAppearance());
  const QPoint offset = bar->orientation() == Qt::Horizontal
                            ? QPoint(groove.left() + along - thumb.left(), 0)
                            : QPoint(0, groove.top() + along - thumb.top());
  DragThumbBy(bar, offset);
  // May differ from `value`, as one pixel can span several values; DragSlack gives the size of
  // such a step.
  return bar->value();
}

int DragSlack(const QScrollBar* bar) {
  // A thumb that fills its groove has no travel; the floor of 1 avoids dividing by zero.
  const int travel = std::max(1, ThumbTravel(bar));
  const int range = bar->maximum() - bar->minimum();
  // Values per pixel, rounded up: a range of 100 over 30 pixels gives 129 / 30 = 4.
  return (range + travel - 1) / travel;
}

void DragThumbAlong(QScrollBar* bar, const QList<DragLeg>& legs) {
  const QPoint step = bar->orientation() == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, 1);
  QPoint at = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, legs.isEmpty() ? Qt::NoModifier : legs.first().keys, at);
  for (const DragLeg& leg : legs) {
    // Goes one pixel per event, so the bar sees every position on the way. Legs of 3 and -1 pixels
    // end 2 from the start, after 4 moves.
    for (int i = 0; i < qAbs(leg.pixels); ++i) {
      at += leg.pixels > 0 ? step : -step;
      // QTest::mouseMove holds no keys; a move with the button and keys held is sent as X does.
      QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       leg.keys);
      QApplication::sendEvent(bar, &move);
    }
  }
  QTest::mouseRelease(bar, Qt::LeftButton, legs.isEmpty() ? Qt::NoModifier : legs.last().keys, at);
}

void ClickPart(QScrollBar* bar, QStyle::SubControl part) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, PartRect(bar, part).center());
}

void WheelNotches(QWidget* widget, int notches) {
  const QPointF at = widget->rect().center();
  // Qt counts 120 units to a wheel notch, positive when turned away from the user.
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
      // Only the arrow key depends on orientation; the other keys serve both.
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

void Perform(QScrollBar* bar, const QList<Gesture>& gestures) {
  for (const Gesture gesture : gestures) Perform(bar, gesture);
}

QStringList FocusWalk(int tabs) {
  const auto focus_name = [] {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
  };
  // The list holds `tabs` + 2 names: the start, one after each Tab, and one after the closing
  // Backtab. Three tabs give five.
  QStringList names = {focus_name()};
  for (int i = 0; i < tabs; ++i) {
    // Asked anew each time, because the previous Tab may have moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    names << focus_name();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  names << focus_name();
  return names;
}

QImage Shot(QWidget* widget) {
  // One fixed format without alpha lets shots be compared pixel by pixel.
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor PixelOf(QWidget* widget, QPoint at) {
  // Paints the whole widget for one pixel; to read many, take one Shot.
  return Shot(widget).pixelColor(at);
}

QImage OnScreen(QWidget* widget) {
  QWidget* window = widget->window();
  // Read where the window paints: a screen grab comes back at the wrong size from a screen that
  // scales its windows, on the platform the widget tests run on.
  const auto* stored = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
  // The cast fails when the platform's buffer is not a QImage; the caller then gets a null image.
  if (!stored) return {};
  const QImage all = stored->convertToFormat(QImage::Format_RGB32);
  // The buffer's density is its own, not necessarily the widget's. Each edge on the nearest
  // device pixel boundary.
  const qreal ratio = all.devicePixelRatio();
  const auto edge = [ratio](int at) { return int(std::floor(at * ratio + 0.5)); };
  const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
  // The far corner is the rounded far edge less one, as QRect's corners are inclusive. At ratio
  // 1.5, x 3 and width 5 give edges 5 and 12, so columns 5 to 11, and a neighbour starting at 8
  // begins at 12 without gap or overlap.
  QImage shown = all.copy(
      QRect(QPoint(edge(place.left()), edge(place.top())),
            QPoint(edge(place.x() + place.width()) - 1, edge(place.y() + place.height()) - 1)));
  shown.setDevicePixelRatio(ratio);
  return shown;
}

QColor OnScreenPixel(QWidget* widget, QPoint at) {
  // `at` counts the buffer's device pixels, which equal widget pixels only at ratio 1.
  return OnScreen(widget).pixelColor(at);
}

bool HasPixel(const QImage& image, const QColor& colour) {
  // rgb() is always opaque, so a pixel with any transparency never matches.
  const QRgb wanted = colour.rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == wanted) return true;
    }
  }
  return false;
}

QList<QPoint> ChangedPixels(const QImage& before, const QImage& after) {
  QList<QPoint> changed;
  for (int y = 0; y < before.height(); ++y) {
    // The bounds come from `before`, so `after` must be at least as large.
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) changed << QPoint(x, y);
    }
  }
  return changed;
}

}  // namespace harness
