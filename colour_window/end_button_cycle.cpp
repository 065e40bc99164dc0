// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "colour_window/end_button_cycle.h"

#include <cmath>

#include "common/loose_value.h"
#include "common/to_whole.h"

// Turns the time of day into a button colour: ClockCycle wraps the seconds to a whole position and
// EndButtonColour spreads it over the channels, so 300 s gives position 45 and levels 45, 210 and
// 22.
float ClockCycle(float clock_seconds) {
  return std::floor(clock_seconds - 255.0f * std::floor(clock_seconds / 255.0f));
}

RgbColor EndButtonColour(float cycle) {
  const LooseValue position(cycle);
  return MakeColor(ToWhole(position), ToWhole(Whole(255) - position), ToWhole(position / Whole(2)));
}
