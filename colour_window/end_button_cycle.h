// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common/rgb_color.h"

// The "End" button steps through 255 colours with the time of day.

// The whole part of `clock_seconds` modulo 255, in single precision: 0 to 254 for every time of
// day, starting again from 0 at midnight.
float ClockCycle(float clock_seconds);

// Red is the cycle position, green its complement to 255 and blue half the position, halves
// rounded to the even neighbour.
RgbColor EndButtonColour(float cycle);
