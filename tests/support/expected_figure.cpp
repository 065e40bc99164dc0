// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/expected_figure.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "tests/support/plane.h"
#include "tests/support/ring_reader.h"

namespace oracle {

namespace {

// The coordinate as a plot hands it to the surface: in single precision, if it has one.
std::optional<double> Single(double value) {
  // The range is tested before the cast, so a finite double too large for a float never comes out
  // as an infinite coordinate. NaN and the infinities are turned away by the first test.
  if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX)) return std::nullopt;
  return double(float(value));
}

QString Number(const LooseValue& value) {
  // Seventeen significant digits tell any two different doubles apart, so a failure message shows
  // even a difference in the last bit.
  return QString::number(value.ToDouble(), 'g', 17);
}

}  // namespace

double ExpectedFactor(Qt::MouseButton button, double last) {
  switch (button) {
    case Qt::LeftButton:
      return 1.2;
    case Qt::RightButton:
      return 1 / 1.2;
    default:
      return last;
  }
}

QPointF ClickedPoint(QPoint at, const PlaneMap& plane) {
  // Only the clicked point is rounded to single; pixel (0, 0) gives about (-19.926, 19.919) on the
  // default plane.
  const QPointF middle = plane.Point(at);
  return {double(float(middle.x())), double(float(middle.y()))};
}

std::optional<QPoint> RingCentre(double x, double y) {
  const std::optional<double> sx = Single(x);
  const std::optional<double> sy = Single(y);
  if (!sx || !sy) return std::nullopt;
  // Far off the surface the pixel number no longer fits an int; such a ring shows nothing.
  const QPointF edge(21, 21);
  // A point past 21 lands at least 7 pixels outside the inner area: x = 21 gives floor(41 * 271 /
  // 40) = 277, and the last column is 270. The cut therefore drops no ring that still shows as
  // long as kRingArm is 6 or less.
  if (std::fabs(*sx) > edge.x() || std::fabs(*sy) > edge.y()) return std::nullopt;
  const QPoint centre = ScalingPlane().Pixel({*sx, *sy});
  const QRect reach =
      QRect(QPoint(), kInnerSize).adjusted(-kRingArm, -kRingArm, kRingArm, kRingArm);
  if (!reach.contains(centre)) return std::nullopt;
  return centre;
}

QList<QPoint> RingCentres(const Figure& figure) {
  QList<QPoint> centres;
  for (const auto& [x, y] :
       {std::pair(&figure.Pt1X, &figure.Pt1Y), std::pair(&figure.Pt2X, &figure.Pt2Y),
        std::pair(&figure.Pt3X, &figure.Pt3Y)}) {
    // Points without a centre are skipped, so an index here need not be the point's number. Points
    // on the same pixel are listed once each, not merged.
    if (const std::optional<QPoint> centre = RingCentre(x->ToDouble(), y->ToDouble())) {
      centres << *centre;
    }
  }
  return centres;
}

void ExpectedFigure::Load() {
  points_ = {QPointF(2, 5), QPointF(-2, 5), QPointF(-2, -5)};
}

void ExpectedFigure::Click(Qt::MouseButton button, QPoint at, const PlaneMap& plane) {
  // The factor changes first because this same click already scales by it. With none chosen yet a
  // middle click scales by 0, which gathers every point on q.
  factor_ = ExpectedFactor(button, factor_);
  const QPointF q = ClickedPoint(at, plane);
  for (QPointF& point : points_) {
    // With q.x() = 1 and a left click, x = 2 becomes (2 - 1) * 1.2 + 1 = 2.2. Results stay in
    // double precision from click to click.
    point = {(point.x() - q.x()) * factor_ + q.x(), (point.y() - q.y()) * factor_ + q.y()};
  }
}

void ExpectedFigure::Step() {
  QPointF& first = points_[0];
  first.rx() += 0.2;
  // Uses the x just moved, so the order of these two lines matters: from the loaded (2, 5) a step
  // gives x = 2.2 and y = 5 sin 2.2, about 4.04.
  first.ry() = 5 * std::sin(first.x());
}

QList<QPoint> ExpectedFigure::Rings() const {
  QList<QPoint> rings;
  for (const QPointF& point : points_) {
    const std::optional<QPoint> centre = RingCentre(point.x(), point.y());
    // RingCentre also keeps centres whose ring the edge cuts, so wholeness needs its own test
    // here.
    if (centre && RingWhole(*centre)) rings << *centre;
  }
  return Ordered(rings);
}

bool SameNumber(const LooseValue& a, const LooseValue& b) {
  const double x = a.ToDouble();
  const double y = b.ToDouble();
  // NaN never equals itself, hence the second test. Infinities match only with the same sign, and
  // the kinds of the two loose values are not compared.
  return x == y || (std::isnan(x) && std::isnan(y));
}

bool SameFigure(const Figure& a, const Figure& b) {
  return SameNumber(a.Pt1X, b.Pt1X) && SameNumber(a.Pt1Y, b.Pt1Y) && SameNumber(a.Pt2X, b.Pt2X) &&
         SameNumber(a.Pt2Y, b.Pt2Y) && SameNumber(a.Pt3X, b.Pt3X) && SameNumber(a.Pt3Y, b.Pt3Y) &&
         SameNumber(a.TickInterval, b.TickInterval) && SameNumber(a.ZoomFactor, b.ZoomFactor);
}

QString Describe(const Figure& figure) {
  // An Empty factor prints as none, which keeps it apart from a factor that holds 0.
  return QStringLiteral("(%1, %2) (%3, %4) (%5, %6), period %7, factor %8")
      .arg(Number(figure.Pt1X), Number(figure.Pt1Y), Number(figure.Pt2X), Number(figure.Pt2Y),
           Number(figure.Pt3X), Number(figure.Pt3Y), Number(figure.TickInterval),
           figure.ZoomFactor.kind() == LooseValue::Kind::Empty ? QStringLiteral("none")
                                                               : Number(figure.ZoomFactor));
}

}  // namespace oracle
