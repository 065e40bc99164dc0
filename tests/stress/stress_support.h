// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the stress tests share beyond tests/support: a whole shot of the scaling surface checked
// against the rings a figure should show; waits counted in ticks of a reference timer rather
// than in wall-clock time; Qt's warnings; the process's resident memory.

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "tests/support/expected_figure.h"
#include "tests/support/ring_reader.h"

namespace stress {

// What differs between a shot of the surface (frame included) and the rings of `centres`, or a
// blank surface when the list is empty; empty when they agree. Rings may overlap, and the edge
// may cut them.
QString SurfaceMismatch(const QImage& surface_shot, const QList<QPoint>& centres);

// Runs the event loop until a reference timer of `period_ms` has fired `periods` times, or
// until `done()` holds; returns done(). Deferred deletions are left alone, unlike in
// QTest::qWait, so a closed window that waits for deletion is still there afterwards.
template <class Done>
bool SpinForPeriods(int period_ms, int periods, Done done) {
  int fired = 0;
  QTimer reference;
  reference.setTimerType(Qt::PreciseTimer);
  QObject::connect(&reference, &QTimer::timeout, [&] { ++fired; });
  reference.start(period_ms);
  while (fired < periods && !done()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return done();
}
inline void SpinForPeriods(int period_ms, int periods) {
  SpinForPeriods(period_ms, periods, [] { return false; });
}

// From now on Qt's warnings are collected for TakeWarnings, and still printed as before; the
// offscreen platform's notes on what it cannot do (raise a window, say) are dropped.
void WatchWarnings();
// The warnings collected since the last call.
QStringList TakeWarnings();

// The resident set size of this process in kB, from /proc/self/status; 0 when unreadable.
long ResidentKilobytes();

}  // namespace stress
