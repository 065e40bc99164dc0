// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollBar>
#include <optional>

#include "toolkit/controls/control.h"
#include "toolkit/painting/twips.h"

namespace toolkit {

enum class Orientation { Horizontal, Vertical };

struct ScrollRange {
  int minimum = 0;
  int maximum = 0;
  int small_step = 1;
  int large_step = 1;
  int value = 0;
};

// A scroll bar whose Scroll fires only while the user drags the thumb, with the new value
// already in place. Arrows, track clicks, keys and the wheel move it silently. Keys move it
// the natural way: Right and Down toward the maximum.
//
// A plain drag keeps the thumb under the pointer. Once Shift is held during a drag, at the press
// or later, the rest of the drag moves the thumb one small step per pixel of pointer travel from
// where it stood, so that every value is within reach of the pointer however short the track.
class ScrollBarWidget : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBarWidget(Window* parent, const char* name, Orientation orientation, const Place& place,
                  const ScrollRange& range);

 signals:
  void Scroll();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the pointer was along the bar, and the thumb's position, when fine steps began.
  struct FineDrag {
    int pointer = 0;
    int position = 0;
  };

  void OnValueChanged();
  // Turns a thumb drag to fine steps when Shift is held and it has not turned yet.
  void StartFineStepsIfAsked(const QMouseEvent& event);
  // The pointer's distance along the bar toward its maximum, in pixels.
  int AlongBar(const QMouseEvent& event) const;

  int last_action_ = SliderNoAction;
  // The pointer's place along the bar at the last press or move.
  int pointer_along_ = 0;
  std::optional<FineDrag> fine_drag_;
};

// A scroll bar: its Value, and Scroll while the user drags its thumb.
class ScrollBar : public Control {
 public:
  ScrollBar(Window* window, const char* name, Orientation orientation, const Place& place,
            const ScrollRange& range)
      : ScrollBar(new ScrollBarWidget(window, name, orientation, place, range)) {}

  int Value() const { return bar_->value(); }

  // Runs window->handler() on each Scroll, with the new Value already in place.
  template <typename W>
  void OnScroll(W* window, void (W::*handler)()) {
    QObject::connect(bar_, &ScrollBarWidget::Scroll, window, handler);
  }

 private:
  explicit ScrollBar(ScrollBarWidget* bar) : Control(bar), bar_(bar) {}

  ScrollBarWidget* bar_;  // owned by the window
};

}  // namespace toolkit
