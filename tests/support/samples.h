// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Pixels of the colour window's controls where a test reads a single colour: clear of frames,
// captions and the focus mark. Each is in the control's own pixels.

#include <QPoint>
#include <QRect>

namespace oracle {

inline constexpr QPoint kMixedSample(24, 24);       // inside the round swatch
inline constexpr QPoint kComplementSample(28, 28);  // inside the square swatch
inline constexpr QPoint kEndButtonSample(3, 16);    // the End button's back, inside its bevel
// The colour surface: its inner area behind a one-pixel frame, with its centre pixel (155, 147)
// inside that area; the plane runs -100..100 across it.
inline constexpr QRect kDiscInner(1, 1, 311, 295);
inline constexpr QPoint kDiscCentre(156, 148);
inline constexpr QPoint kDiscCorner(1, 1);  // the inner area's top-left pixel

}  // namespace oracle
