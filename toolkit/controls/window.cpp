// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/window.h"

#include <QCloseEvent>

#include "toolkit/accessibility/interfaces.h"
#include "toolkit/controls/screen_density_watch.h"
#include "toolkit/controls/timer.h"
#include "toolkit/painting/colours.h"
#include "toolkit/painting/twips.h"
#include "toolkit/wayland/activation.h"

namespace toolkit {

Window::Window(const QString& caption, int inner_width_twips, int inner_height_twips) {
  InstallAccessibility();  // before any control exists
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  resize(TwipsToPixels(inner_width_twips), TwipsToPixels(inner_height_twips));
  new ScreenDensityWatch(this);  // a child: deleted with the window
}

void Window::SetBackColour(RgbColor colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  setPalette(p);
  setAutoFillBackground(true);
}

RgbColor Window::FillColour() const {
  return kBlack;
}

void Window::SetTabOrder(std::initializer_list<std::reference_wrapper<const Control>> controls) {
  QWidget* previous = nullptr;
  for (const Control& each : controls) {
    QWidget* control = each.widget_;
    if (previous) {
      QWidget::setTabOrder(previous, control);
    } else {
      control->setFocus();
    }
    previous = control;
  }
}

void Window::BringToFront() {
  const bool was_open = isVisible();
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  if (!was_open) {
    activateWindow();  // a new window: the window system activates it as it maps it
    return;
  }
  switch (wayland::RequestActivation(*windowHandle())) {
    case wayland::Request::kNotWayland:
      activateWindow();
      break;
    case wayland::Request::kSent:
      break;  // the compositor decides, as it does for any other program
    case wayland::Request::kNoActivation:
      Remap();  // a compositor that cannot activate a window still activates a new one
      break;
  }
}

void Window::Remap() {
  hide();
  show();
}

void Window::showEvent(QShowEvent* event) {
  wayland::HearPresses();
  QWidget::showEvent(event);
}

void Window::enterEvent(QEnterEvent* event) {
  wayland::HearPresses();
  QWidget::enterEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
  // A closed window is deleted only on the event loop's next pass; no tick may reach it before.
  for (TimerObject* timer : findChildren<TimerObject*>()) timer->SetInterval(0);
  closed_ = true;
  event->accept();
}

}  // namespace toolkit
