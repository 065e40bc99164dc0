#pragma once

// What the stress tests share: where a plot of a figure puts ink on the scaling window's surface,
// including rings cut by the edge and rings that overlap; waits counted in ticks of a reference
// timer rather than in wall-clock time; the process's resident memory.

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "scaling_window/figure.h"

namespace stress {

// The inner-area pixel that holds a point's ring centre, or nothing when the point has no ring:
// a coordinate that is NaN or beyond single precision, or a centre so far off the surface that
// not even the ring's arms reach it. A centre just outside the inner area is kept, since part of
// its ring still shows.
std::optional<QPoint> RingCentre(const LooseValue& x, const LooseValue& y);
// The centres of the figure's points that have one, in the figure's order.
QList<QPoint> RingCentres(const Figure& figure);

// What differs between a shot of the surface (frame included) and the rings of `centres`, or a
// blank surface when the list is empty. A ring is the four pixels next to its centre, and rings
// may overlap. Empty when they agree.
QString SurfaceMismatch(const QImage& surface_shot, const QList<QPoint>& centres);

// Whether the harness's ring finder can tell these rings apart: all whole, arms included, inside
// the inner area, and any two either on one pixel or so far apart that no arms meet.
bool RingsSeparate(const QList<QPoint>& centres);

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

// Whether two loose values hold the same number; two NaNs count as the same.
bool SameNumber(const LooseValue& a, const LooseValue& b);
bool SameFigure(const Figure& a, const Figure& b);
// The figure's points and factor, for failure messages.
QString Describe(const Figure& figure);

}  // namespace stress
