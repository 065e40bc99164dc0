// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR: red in the lowest byte, then green, then blue; the top byte is 0.
using RgbColor = std::uint32_t;

constexpr int RedOf(RgbColor c) {
  return static_cast<int>(c & 0xFFu);
}
constexpr int GreenOf(RgbColor c) {
  return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int BlueOf(RgbColor c) {
  return static_cast<int>((c >> 16) & 0xFFu);
}

// Builds a colour from three levels. A level above 255 counts as 255, one below 0 as 0.
constexpr RgbColor MakeColor(std::int16_t red, std::int16_t green, std::int16_t blue) {
  auto level = [](std::int16_t v) -> RgbColor {
    return v < 0 ? 0u : v > 255 ? 255u : static_cast<RgbColor>(v);
  };
  return level(red) | (level(green) << 8) | (level(blue) << 16);
}
