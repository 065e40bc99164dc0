// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/scaling_window_harness.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QTest>

#include "toolkit/controls/timer.h"

namespace harness {

// Finds, opens and drives scaling windows for tests. Open builds a form on a fresh figure and
// hands it to Adopt, which checks the controls and silences the timer before waiting for the
// window. Press, ClickSurface and Read look controls up afresh, so they need a successful Open or
// Adopt first.
QList<Form2*> ScalingWindows() {
  QList<Form2*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Form2*>(widget)) windows << window;
  }
  return windows;
}

bool ScalingWindow::Open() {
  figure_ = Figure{};
  auto* form = new Form2(figure_);
  form->Form_Load();
  form->BringToFront();
  return Adopt(form);
}

bool ScalingWindow::Adopt(Form2* window) {
  window_ = window;
  if (!window) return false;
  for (const QString& name : controls::kScalingTabOrder) {
    if (!Control(qPrintable(name))) return false;
  }
  toolkit::TimerObject* timer = Timer();
  if (!timer) return false;
  // Block before the waits below: they run the event loop, where a due tick could already move the
  // figure.
  timer->blockSignals(true);
  return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

void ScalingWindow::Close() {
  delete window_;  // QPointer: null when the window already deleted itself
}

toolkit::TimerObject* ScalingWindow::Timer() const {
  // Looked up on each call, so it gives null once the window is gone.
  return window_ ? window_->findChild<toolkit::TimerObject*>(controls::kWalkTimer) : nullptr;
}

void ScalingWindow::Press(const char* button) const {
  QTest::mouseClick(Control(button), Qt::LeftButton);
}

void ScalingWindow::ClickSurface(Qt::MouseButton button, QPoint at,
                                 Qt::KeyboardModifiers modifiers) const {
  // Inner-area pixel (0, 0) is widget pixel (1, 1).
  QTest::mouseClick(Surface(), button, modifiers, at + QPoint(1, 1));  // inside the frame
}

void ScalingWindow::LetRealTicksThrough() const {
  if (toolkit::TimerObject* timer = Timer()) timer->blockSignals(false);
}

oracle::SurfaceReading ScalingWindow::Read() const {
  QWidget* surface = Surface();
  const QImage drawn = Shot(surface);
  return oracle::ReadSurface(Await([&] { return OnScreen(surface); }, drawn));
}

}  // namespace harness
