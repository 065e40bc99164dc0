// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

#include "common/rgb_color.h"
#include "toolkit/controls/control.h"

namespace toolkit {

// A top-level window whose controls are placed by hand and keep their places when the window is
// resized. A window deletes itself, with its controls and timers, when it is closed.
class Window : public QWidget {
  Q_OBJECT

 public:
  Window(const QString& caption, int inner_width_twips, int inner_height_twips);

  void SetBackColour(RgbColor colour);

  // The window's own fill colour. Nothing sets it, so it is always the toolkit's default.
  RgbColor FillColour() const;

  // Keyboard focus visits the controls in this order; the first one holds the focus when the
  // window opens. Controls left out never take the focus.
  void SetTabOrder(std::initializer_list<std::reference_wrapper<const Control>> controls);

  // Shows the window and brings it to the front, restored if it was minimised.
  void BringToFront();

  // Whether the window has been closed; it is deleted on the event loop's next pass.
  bool Closed() const { return closed_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  // Takes the window down and maps it again, which every compositor brings to the front.
  void Remap();

  bool closed_ = false;
};

// Shows a window of kind W without blocking the caller. When `window` holds none, a new one is
// created from `arguments` and its load step runs first; an open one is only brought to the
// front, untouched. `window` forgets the window by itself once the window is deleted; a closed
// one still waiting for deletion counts as absent.
template <typename W, typename... Arguments>
void Show(QPointer<W>& window, Arguments&&... arguments) {
  if (!window || window->Closed()) {
    // Deletes itself when closed, or else with the application.
    window = new W(std::forward<Arguments>(arguments)...);
    window->Form_Load();
  }
  window->BringToFront();
}

}  // namespace toolkit
