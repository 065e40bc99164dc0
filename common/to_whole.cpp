// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "common/to_whole.h"

#include <cmath>
#include <limits>

// Rounds by hand in double precision: special and out-of-range values return early, and the rest
// is split into its floor and a fraction that decides whether to step up.
std::int16_t ToWhole(const LooseValue& value) {
  const double x = value.ToDouble();
  if (std::isnan(x)) return 0;
  constexpr double kMin = std::numeric_limits<std::int16_t>::min();
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  // Saturating first keeps the final cast defined, since converting an out-of-range double to an
  // integer is not.
  if (x <= kMin) return std::numeric_limits<std::int16_t>::min();
  if (x >= kMax) return std::numeric_limits<std::int16_t>::max();

  // Explicit halves-to-even, independent of the floating-point environment's rounding mode.
  const double below = std::floor(x);
  const double fraction = x - below;
  double rounded = below;
  // For -2.5 the floor is -3 and fmod gives -1, so the test is for non-zero rather than 1, and the
  // result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  return static_cast<std::int16_t>(rounded);
}
