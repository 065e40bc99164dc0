// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/control.h"
#include "toolkit/scroll_bar_widget.h"

namespace toolkit {

enum class Orientation { Horizontal, Vertical };

// A scroll bar: its Value, and Scroll while the user drags its thumb.
class ScrollBar : public Control {
 public:
  ScrollBar(Window* window, const char* name, Orientation orientation, const Place& place,
            const ScrollRange& range);

  int Value() const;

  // Runs window->handler() on each Scroll, with the new Value already in place.
  template <typename W>
  void OnScroll(W* window, void (W::*handler)()) {
    QObject::connect(bar_, &ScrollBarWidget::Scroll, window, handler);
  }

 private:
  explicit ScrollBar(ScrollBarWidget* bar) : Control(bar), bar_(bar) {}

  ScrollBarWidget* bar_;
};

}  // namespace toolkit
