// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

namespace toolkit {

// Places and sizes of windows and controls are given in twips: 1440 per inch, so 15 per
// logical pixel at 96 dots per inch. Qt scales logical pixels for denser screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A control's place: left, top, width and height in twips within its window's inner area.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  QRect ToPixels() const {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
  }
};

}  // namespace toolkit
