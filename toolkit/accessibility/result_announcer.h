// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace toolkit {

// Tells a screen reader what a window's swatches and drawing surfaces show once a result has
// settled: after a drag's last step, a click or the last tick of an animation, at the pace of
// SpeakingPace. A screen reader reads a changed description only of the control that holds the
// focus, and a swatch never does, so the window also says it aloud itself: each control that
// changed, by name, with its new description, in one sentence. One belongs to each window that
// has such controls, as a child of it, made by the first of them.
class ResultAnnouncer : public QObject {
  Q_OBJECT

 public:
  // The announcer of `window`, made on the first call.
  static ResultAnnouncer* Of(QWidget* window);

  // `source` shows something new; its accessible name and description say what.
  void Changed(QWidget* source);

  // What the window said last, for the screen reader to read back.
  const QString& Said() const { return said_; }

 private:
  explicit ResultAnnouncer(QWidget* window);

  // Speaks what has changed if it has settled, or waits on.
  void Settle();
  void Speak();

  // A control that changed in this result, and whether all its changes came as it took the
  // focus: a screen reader reads the description of a control that takes the focus, once the
  // handler that gave it the focus has returned.
  struct Change {
    QPointer<QWidget> source;
    bool read_on_focus;
  };

  QWidget* window_;
  std::vector<Change> changed_;     // in the order they first changed
  QPointer<QWidget> taking_focus_;  // took the focus in the event loop's current pass
  QTimer focus_pass_;               // ends that pass
  QElapsedTimer since_change_;
  QElapsedTimer since_spoken_;  // not started before the window first speaks
  QTimer settle_;
  QString said_;
};

}  // namespace toolkit
