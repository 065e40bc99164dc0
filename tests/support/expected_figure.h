// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The scaling window's figure as the tests expect it, worked out apart from the program: the
// factor a click chooses, the points after clicks and steps, and where their rings land.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <Qt>
#include <array>
#include <optional>

#include "scaling_window/figure.h"
#include "tests/support/plane.h"

namespace oracle {

// The ring centres a Plot of a freshly loaded figure draws, as the ring reader lists them, worked
// out by hand: pixel floor((x + 20) * 271 / 40) across and floor((20 - y) * 247 / 40) down, so
// (2, 5) -> (149, 92), (-2, 5) -> (121, 92) and (-2, -5) -> (121, 154).
inline const QList<QPoint> kLoadedRings = {{121, 92}, {149, 92}, {121, 154}};

// The factor after a click with `button`: 1.2 for left, 1 / 1.2 for right, `last` for any other.
// Shift and the other keys change nothing.
double ExpectedFactor(Qt::MouseButton button, double last);

// The plane point a click on inner-area pixel `at` of the scaling surface reports: the pixel's
// middle, in single precision. `plane` lays the plane over the inner area at the density of the
// click's pixels.
QPointF ClickedPoint(QPoint at, const PlaneMap& plane = ScalingPlane());

// The inner-area pixel that holds the ring centre of plane point (x, y), drawn in single
// precision; nothing when a coordinate is NaN or beyond single precision, or when the centre is
// so far off the surface that not even the ring's arms reach into it. A centre just outside the
// inner area is kept, since part of its ring still shows.
std::optional<QPoint> RingCentre(double x, double y);
// The centres of the figure's points that have one, in the figure's order.
QList<QPoint> RingCentres(const Figure& figure);

// The figure as the window should hold it, in double precision.
class ExpectedFigure {
 public:
  ExpectedFigure() { Load(); }

  // The points of a freshly loaded window; the factor stays.
  void Load();
  // A click on inner-area pixel `at` of `plane`: the factor as ExpectedFactor says, then every
  // coordinate c becomes (c - q) * factor + q about the clicked point q.
  void Click(Qt::MouseButton button, QPoint at, const PlaneMap& plane = ScalingPlane());
  // One animation step: the first point 0.2 to the right, onto y = 5 sin x.
  void Step();
  void SetPoint(int index, double x, double y) { points_[index] = {x, y}; }
  QPointF Point(int index) const { return points_[index]; }

  // The centres of the whole rings a Plot draws, sorted and without repeats as the ring reader
  // lists them: none for a point beyond single precision or whose ring the edge cuts.
  QList<QPoint> Rings() const;

 private:
  std::array<QPointF, 3> points_;
  double factor_ = 0.0;  // none chosen yet counts as 0
};

// Whether two loose values hold the same number; two NaNs count as the same.
bool SameNumber(const LooseValue& a, const LooseValue& b);
bool SameFigure(const Figure& a, const Figure& b);
// The figure's points, period and factor, for failure messages.
QString Describe(const Figure& figure);

}  // namespace oracle
