// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>

class QWidget;

namespace toolkit {

// Lets screen readers tell the toolkit's swatches and drawing surfaces apart from plain widgets
// and read what they show: a swatch describes its colour, a surface what has been drawn on it,
// and a label reads as static text named by its caption.
// Every window calls it before it creates its controls, since Qt keeps the first interface it
// hands out for a widget. Calling it again does nothing.
void InstallAccessibility();

// Tells a listening screen reader that what a widget shows has changed. The notice goes out once
// the current handler returns, so a handler that redraws a surface piece by piece sends one, and
// the description it prompts is already the final one. While the toolkit's accessibility is off
// this costs a single check; while it is on (Qt 6.8 turns it on wherever the accessibility bus
// runs, screen reader or not), one zero-interval timer a handler. Each widget that describes what
// it shows owns one, for as long as it lives.
class DescriptionNotice {
 public:
  explicit DescriptionNotice(QWidget* widget);
  DescriptionNotice(const DescriptionNotice&) = delete;
  DescriptionNotice& operator=(const DescriptionNotice&) = delete;

  void Changed();

 private:
  // Fires on the event loop's next pass. A timer posts no event, so it does not wake the loop
  // again: a handler that redraws a surface already wakes it once for the repaint.
  QTimer send_;
};

}  // namespace toolkit
