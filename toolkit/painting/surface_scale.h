// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The one mapping between a drawing surface's user units and its pixels, with its inverse.
// Pixel coordinates are continuous: pixel i covers [i, i + 1).
struct SurfaceScale {
  // User coordinates of the inner area's left, top, right and bottom edges.
  double left = 0.0;
  double top = 0.0;
  double right = 1.0;
  double bottom = 1.0;
  // The inner area's size in pixels.
  int width = 1;
  int height = 1;

  double ToPixelX(double x) const { return (x - left) * width / (right - left); }
  double ToPixelY(double y) const { return (y - top) * height / (bottom - top); }
  double ToUserX(double px) const { return left + px * (right - left) / width; }
  double ToUserY(double py) const { return top + py * (bottom - top) / height; }

  // A circle's radius is measured in horizontal units.
  double RadiusToPixels(double radius) const {
    const double span = right > left ? right - left : left - right;
    return radius * width / span;
  }
};
