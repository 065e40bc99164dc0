#include "toolkit/scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

#include "toolkit/window.h"

namespace toolkit {

ScrollBar::ScrollBar(Window* parent, const char* name, Qt::Orientation orientation,
                     const Place& place, const ScrollRange& range)
    : QScrollBar(orientation, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
  setRange(range.minimum, range.maximum);
  setSingleStep(range.small_step);
  setPageStep(range.large_step);
  setValue(range.value);
  setFocusPolicy(Qt::StrongFocus);
  // A drag moves the thumb through actionTriggered(SliderMove) and then changes the value; the
  // wheel uses SliderMove too, but never with the thumb held down.
  connect(this, &QAbstractSlider::actionTriggered, this,
          [this](int action) { last_action_ = action; });
  connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::OnValueChanged);
}

void ScrollBar::OnValueChanged() {
  if (isSliderDown() && last_action_ == SliderMove) emit Scroll();
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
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

void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  // The style draws no focus on scroll bars; frame the thumb so keyboard users see where
  // they are.
  QStyleOptionSlider slider;
  initStyleOption(&slider);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = style()
                   ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this)
                   .adjusted(2, 2, -2, -2);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace toolkit
