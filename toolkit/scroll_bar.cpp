// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/scroll_bar.h"

namespace toolkit {

// Any orientation other than Horizontal gives a vertical bar.
ScrollBar::ScrollBar(Window* window, const char* name, Orientation orientation, const Place& place,
                     const ScrollRange& range)
    : ScrollBar(new ScrollBarWidget(
          window, name, orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
          place, range)) {}

int ScrollBar::Value() const {
  // Read from the widget at each call, so a value fetched earlier does not follow later scrolling.
  return bar_->value();
}

}  // namespace toolkit
