// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

namespace toolkit {

// Keeps a top-level window drawing for the device pixels of its screen when that screen's
// density changes under it (a new scale, or a new mode and scale, set for the monitor while the
// window is open): a native window that does not take the new density by itself is made anew,
// and every drawing surface in it is drawn afresh for the density it now has. Does nothing while
// the native window keeps up with its widgets.
class ScreenDensityWatch : public QObject {
  Q_OBJECT

 public:
  explicit ScreenDensityWatch(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QScreen* screen);
  void MatchLater();
  void MatchScreen();
  // Whether the native window's buffer is at another density than the widgets draw for.
  bool NativeWindowLags() const;

  QWidget* window_;
  bool watching_ = false;
  bool match_queued_ = false;
  // The screen on which the native window was last seen at the widgets' density. Falling behind
  // them on that same screen, it has missed a new scale of the screen, which a new native window
  // reads. Behind since it came to another screen, or just after it was made anew, it is on a
  // platform whose native windows keep another density than their screen's, and a new one would
  // be no better.
  QPointer<QScreen> in_step_on_;
  QList<QMetaObject::Connection> screen_signals_;
};

}  // namespace toolkit
