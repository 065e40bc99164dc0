// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "scaling_window/figure.h"

#include <cmath>

namespace {

// (c - q) * factor + q: the kinds widen as LooseValue arithmetic says.
LooseValue ScaleCoordinate(const LooseValue& c, const LooseValue& q, const LooseValue& factor) {
  // With c = 2, q = 1 and factor 1.2 the result is 2.2. A Double factor makes the result Double,
  // even though the clicked position is Single.
  return (c - q) * factor + q;
}

}  // namespace

void ResetFigure(Figure& figure) {
  figure.Pt1X = Whole(2);
  figure.Pt1Y = Whole(5);
  figure.Pt2X = Whole(-2);
  figure.Pt2Y = Whole(5);
  figure.Pt3X = Whole(-2);
  figure.Pt3Y = Whole(-5);
  figure.TickInterval = Whole(100);
}

LooseValue EnlargingFactor() {
  return LooseValue(1.2);
}

LooseValue ShrinkingFactor() {
  // The reciprocal of the enlarging factor, so a right click undoes a left click at the same
  // place, up to rounding.
  return Whole(1) / LooseValue(1.2);
}

LooseValue ClickFactor(ClickButton button, const LooseValue& last) {
  switch (button) {
    case ClickButton::Left:
      return EnlargingFactor();
    case ClickButton::Right:
      return ShrinkingFactor();
    case ClickButton::Other:
      break;
  }
  // Before the first left or right click `last` can still be empty, and it is passed on as such.
  return last;
}

void ScaleAbout(Figure& figure, float x, float y) {
  const LooseValue qx(x);
  const LooseValue qy(y);
  figure.Pt1X = ScaleCoordinate(figure.Pt1X, qx, figure.ZoomFactor);
  figure.Pt1Y = ScaleCoordinate(figure.Pt1Y, qy, figure.ZoomFactor);
  figure.Pt2X = ScaleCoordinate(figure.Pt2X, qx, figure.ZoomFactor);
  figure.Pt2Y = ScaleCoordinate(figure.Pt2Y, qy, figure.ZoomFactor);
  figure.Pt3X = ScaleCoordinate(figure.Pt3X, qx, figure.ZoomFactor);
  figure.Pt3Y = ScaleCoordinate(figure.Pt3Y, qy, figure.ZoomFactor);
}

void StepAlongSine(Figure& figure) {
  // X moves first because Y is computed from the new X: from 2 it goes to 2.2, and Y becomes about
  // 4.04. The old Y is ignored, so a point moved off the curve by scaling returns to it.
  figure.Pt1X = figure.Pt1X + LooseValue(0.2);
  figure.Pt1Y = Whole(5) * LooseValue(std::sin(figure.Pt1X.ToDouble()));
}
