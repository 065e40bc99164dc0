// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/screen_density_watch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "toolkit/controls/picture_box.h"

namespace toolkit {

ScreenDensityWatch::ScreenDensityWatch(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

bool ScreenDensityWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  // The native window, and with it the screen, exists from the first show on.
  if (event->type() == QEvent::Show && !watching_) {
    if (QWindow* handle = window_->windowHandle()) {
      watching_ = true;
      connect(handle, &QWindow::screenChanged, this, &ScreenDensityWatch::Watch);
      Watch(handle->screen());
    }
  }
  // A new scale that leaves the screen's size in pixels as it was (a new mode came with it)
  // changes nothing the screen reports: the first sign of it is the widgets' density, next time
  // the window paints.
  if (event->type() == QEvent::Show || event->type() == QEvent::UpdateRequest) {
    if (NativeWindowLags()) {
      MatchLater();
    } else if (const QWindow* handle = window_->windowHandle()) {
      in_step_on_ = handle->screen();
    }
  }
  return false;
}

void ScreenDensityWatch::Watch(QScreen* screen) {
  for (const auto& connection : screen_signals_) disconnect(connection);
  screen_signals_.clear();
  if (!screen) return;
  // Most new densities show as a new logical size or resolution of the same screen.
  screen_signals_ << connect(screen, &QScreen::geometryChanged, this,
                             &ScreenDensityWatch::MatchLater)
                  << connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                             &ScreenDensityWatch::MatchLater)
                  << connect(screen, &QScreen::physicalDotsPerInchChanged, this,
                             &ScreenDensityWatch::MatchLater);
}

void ScreenDensityWatch::MatchLater() {
  // Once Qt has taken in all of the screen's news, and outside the event that brought them, as
  // the native window may be made anew.
  if (match_queued_) return;
  match_queued_ = true;
  QMetaObject::invokeMethod(this, &ScreenDensityWatch::MatchScreen, Qt::QueuedConnection);
}

bool ScreenDensityWatch::NativeWindowLags() const {
  const QWindow* handle = window_->windowHandle();
  return handle && handle->devicePixelRatio() != window_->devicePixelRatioF();
}

void ScreenDensityWatch::MatchScreen() {
  match_queued_ = false;
  QWindow* handle = window_->windowHandle();
  if (!handle || !window_->isVisible()) return;
  // On Qt 6.4 the widgets take their density from the screen, the window's buffer from the native
  // window, and its Wayland window reads the screen's scale only when it is made or moves to
  // another screen: a new scale of the same screen leaves the buffer at the old density while
  // the widgets draw for the new one. Later releases take the scale the compositor prefers for
  // the window as it changes, and their widgets read the native window's density, which so never
  // falls behind. Making the native window anew, the one public way to have it read the scale
  // again, keeps the window's widgets, size and focus.
  if (NativeWindowLags() && handle->screen() == in_step_on_) {
    const QPointer<QWidget> focus = window_->focusWidget();
    const bool active = window_->isActiveWindow();
    window_->hide();
    handle->destroy();
    window_->show();
    if (focus) focus->setFocus();
    if (active) window_->activateWindow();
    if (NativeWindowLags()) in_step_on_ = nullptr;
  }
  for (PictureBoxWidget* surface : window_->findChildren<PictureBoxWidget*>())
    surface->MatchDevice();
}

}  // namespace toolkit
