#pragma once

#include <QScrollBar>

#include "toolkit/twips.h"

namespace toolkit {

class Window;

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
class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBar(Window* parent, const char* name, Qt::Orientation orientation, const Place& place,
            const ScrollRange& range);

  int Value() const { return value(); }

 signals:
  void Scroll();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnValueChanged();

  int last_action_ = SliderNoAction;
};

}  // namespace toolkit
