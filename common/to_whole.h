// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "common/loose_value.h"

// Rounds to the nearest 16-bit integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2, -2.5 -> -2). Empty gives 0. Values beyond the 16-bit range saturate to -32768 or
// 32767 (infinities too); NaN gives 0.
std::int16_t ToWhole(const LooseValue& value);
