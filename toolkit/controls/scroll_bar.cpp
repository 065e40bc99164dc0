// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

#include "toolkit/controls/window.h"
#include "toolkit/painting/focus_frame.h"

namespace toolkit {

ScrollBarWidget::ScrollBarWidget(Window* parent, const char* name, Orientation orientation,
                                 const Place& place, const ScrollRange& range)
    : QScrollBar(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
  setRange(range.minimum, range.maximum);
  setSingleStep(range.small_step);
  setPageStep(range.large_step);
  setValue(range.value);
  setFocusPolicy(Qt::StrongFocus);
  // Help, not the description that a screen reader reads at every focus: What's This shows it,
  // and a screen reader reads it when asked (Orca 48 also after the focus while its tutorial
  // messages are on).
  setWhatsThis(tr("Drag the thumb with Shift held to move it one step per pixel."));
  // A drag moves the thumb through actionTriggered(SliderMove) and then changes the value; the
  // wheel uses SliderMove too, but never with the thumb held down.
  connect(this, &QAbstractSlider::actionTriggered, this,
          [this](int action) { last_action_ = action; });
  connect(this, &QAbstractSlider::valueChanged, this, &ScrollBarWidget::OnValueChanged);
}

void ScrollBarWidget::OnValueChanged() {
  if (isSliderDown() && last_action_ == SliderMove) emit Scroll();
}

void ScrollBarWidget::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  triggerAction(action);
  event->accept();
}

void ScrollBarWidget::mousePressEvent(QMouseEvent* event) {
  fine_drag_.reset();
  pointer_along_ = AlongBar(*event);
  QScrollBar::mousePressEvent(event);
  StartFineStepsIfAsked(*event);
}

void ScrollBarWidget::mouseMoveEvent(QMouseEvent* event) {
  // Shift seen first on this move: the pixels since the last one are already fine steps.
  StartFineStepsIfAsked(*event);
  pointer_along_ = AlongBar(*event);
  if (!fine_drag_) {
    QScrollBar::mouseMoveEvent(event);
    return;
  }
  const qint64 moved = qint64(pointer_along_ - fine_drag_->pointer) * singleStep();
  // The same call a plain drag makes, so the value arrives the same way and Scroll fires alike.
  setSliderPosition(int(std::clamp<qint64>(fine_drag_->position + moved, minimum(), maximum())));
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  if (!isSliderDown()) fine_drag_.reset();
}

void ScrollBarWidget::StartFineStepsIfAsked(const QMouseEvent& event) {
  if (fine_drag_ || !isSliderDown() || !(event.modifiers() & Qt::ShiftModifier)) return;
  fine_drag_ = FineDrag{pointer_along_, sliderPosition()};
}

int ScrollBarWidget::AlongBar(const QMouseEvent& event) const {
  const QPoint at = event.position().toPoint();
  if (orientation() == Qt::Vertical) return at.y();
  // A horizontal bar runs from right to left in a right-to-left layout.
  return isRightToLeft() ? -at.x() : at.x();
}

void ScrollBarWidget::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  // The style draws no focus on scroll bars; frame the thumb so keyboard users see where
  // they are.
  QStyleOptionSlider slider;
  initStyleOption(&slider);
  QPainter painter(this);
  DrawFocusFrame(
      painter,
      style()
          ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this)
          .adjusted(2, 2, -2, -2),
      event->rect());
}

}  // namespace toolkit
