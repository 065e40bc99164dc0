/*
 * Sizes a window from twips and manages its background, tab order and activation.
 */
#include "toolkit/window.h"

#include "toolkit/colours.h"
#include "toolkit/twips.h"

namespace toolkit {

Window::Window(const QString& caption, int inner_width_twips, int inner_height_twips) {
  // Closing deletes the window, so it must be created with new and not used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  resize(TwipsToPixels(inner_width_twips), TwipsToPixels(inner_height_twips));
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

void Window::SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous) {
      QWidget::setTabOrder(previous, control);
    } else {
      // The first control has no predecessor and takes the focus instead.
      control->setFocus();
    }
    previous = control;
  }
}

void Window::BringToFront() {
  // Clears only the minimised flag, so a maximised window comes back maximised.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

}  // namespace toolkit
