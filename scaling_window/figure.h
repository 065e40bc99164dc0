// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common/loose_value.h"

// The scaling window's window-level variables: three points of the plane, the period for the
// next "Move" and the factor of the last scaling click. They outlive the window, so a reopened
// window finds ZoomFactor again.
struct Figure {
  LooseValue Pt1X;
  LooseValue Pt1Y;
  LooseValue Pt2X;
  LooseValue Pt2Y;
  LooseValue Pt3X;
  LooseValue Pt3Y;
  LooseValue TickInterval;
  LooseValue ZoomFactor;
};

// The window's load step for its variables: the three points at (2, 5), (-2, 5), (-2, -5) and a
// period of 100 ms, all as whole numbers. ZoomFactor is left as it is.
void ResetFigure(Figure& figure);

// The factors of a left (enlarging) and a right (shrinking) click, both double precision.
LooseValue EnlargingFactor();
LooseValue ShrinkingFactor();

// The mouse button of a click on the surface, as far as the factor cares.
enum class ClickButton { Left, Right, Other };

// The factor a click sets before the figure is scaled about it: enlarging for the left button,
// shrinking for the right, and for any other the factor of the last click, `last`, as it is.
// Shift, Ctrl and Alt change nothing.
LooseValue ClickFactor(ClickButton button, const LooseValue& last);

// Scales every point about (x, y) by ZoomFactor, coordinate by coordinate in the order Pt1X, Pt1Y,
// Pt2X, ... An empty ZoomFactor counts as 0 and collapses the figure onto (x, y).
void ScaleAbout(Figure& figure, float x, float y);

// One step of the animation: the first point moves 0.2 to the right along y = 5 sin x.
void StepAlongSine(Figure& figure);
