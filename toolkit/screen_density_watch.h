// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QScreen;
class QWidget;

namespace toolkit {

// Keeps a top-level window drawing for the device pixels of its screen when that screen's
// density changes under it (a new scale set for the monitor while the window is open): the
// window's own buffer is brought to the new density, and every drawing surface in it is drawn
// afresh for it. Does nothing while the density stays as it is.
class ScreenDensityWatch : public QObject {
  Q_OBJECT

 public:
  explicit ScreenDensityWatch(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QScreen* screen);
  void MatchScreen();

  QWidget* window_;
  bool watching_ = false;
  QList<QMetaObject::Connection> screen_signals_;
};

}  // namespace toolkit
