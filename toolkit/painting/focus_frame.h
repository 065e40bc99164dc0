// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QPainter;

namespace toolkit {

// Marks the control that holds the keyboard focus: a dotted frame one pixel wide along the inside
// of `area`, every other pixel black and the ones between left as painted, so no colour that a
// control must show changes under it. On a dense screen the pixels are device pixels, as many
// across as a one-pixel line has, so every dot is the same square. Controls draw it whenever
// they have the focus, from the moment their window opens, where the style's own frames wait for
// the first Tab. `exposed` is the part of the control being painted: the dots beyond it, which the
// paint would not show, are not drawn.
void DrawFocusFrame(QPainter& painter, const QRect& area, const QRect& exposed);

}  // namespace toolkit
