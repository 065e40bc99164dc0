// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/screen_density_watch.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "toolkit/picture_box_widget.h"

namespace toolkit {

ScreenDensityWatch::ScreenDensityWatch(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

bool ScreenDensityWatch::eventFilter(QObject* watched, QEvent* event) {
  // The native window, and with it the screen, exists from the first show on.
  if (watched == window_ && event->type() == QEvent::Show && !watching_) {
    if (QWindow* handle = window_->windowHandle()) {
      watching_ = true;
      connect(handle, &QWindow::screenChanged, this, &ScreenDensityWatch::Watch);
      Watch(handle->screen());
    }
  }
  return false;
}

void ScreenDensityWatch::Watch(QScreen* screen) {
  for (const auto& connection : screen_signals_) disconnect(connection);
  screen_signals_.clear();
  if (!screen) return;
  // A new density shows as a new logical size or resolution of the same screen. Looked at once
  // Qt has taken in all of the screen's news.
  const auto later = [this] {
    QMetaObject::invokeMethod(this, &ScreenDensityWatch::MatchScreen, Qt::QueuedConnection);
  };
  screen_signals_ << connect(screen, &QScreen::geometryChanged, this, later)
                  << connect(screen, &QScreen::logicalDotsPerInchChanged, this, later)
                  << connect(screen, &QScreen::physicalDotsPerInchChanged, this, later);
}

void ScreenDensityWatch::MatchScreen() {
  QWindow* handle = window_->windowHandle();
  if (!handle || !window_->isVisible()) return;
  // Widgets take their density from the screen, the window's buffer from the native window.
  // Qt 6.4's Wayland window reads its screen's scale only when it is made or moves to another
  // screen, so a new scale of the same screen leaves the buffer at the old density while the
  // widgets draw for the new one. Making the native window anew, the one public way to have it
  // read the scale again, keeps the window's widgets, size and focus.
  if (handle->devicePixelRatio() != window_->devicePixelRatioF()) {
    const QPointer<QWidget> focus = window_->focusWidget();
    const bool active = window_->isActiveWindow();
    window_->hide();
    handle->destroy();
    window_->show();
    if (focus) focus->setFocus();
    if (active) window_->activateWindow();
  }
  for (PictureBoxWidget* surface : window_->findChildren<PictureBoxWidget*>())
    surface->MatchDevice();
}

}  // namespace toolkit
