// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include "common/rgb_color.h"

namespace toolkit {

inline QColor ToQColor(RgbColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

inline RgbColor ToRgbColor(const QColor& c) {
  return MakeColor(static_cast<std::int16_t>(c.red()), static_cast<std::int16_t>(c.green()),
                   static_cast<std::int16_t>(c.blue()));
}

// The toolkit's default colours.
inline constexpr RgbColor kBlack = 0x000000;
inline constexpr RgbColor kWhite = 0xFFFFFF;
// Frames of bordered labels and drawing surfaces.
inline constexpr RgbColor kFrameColour = 0x808080;

}  // namespace toolkit
