// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

struct wl_display;

namespace app {

// Whether the compositor will draw the frames of the program's windows itself: asked the way the
// toolkit asks for each window, by a top-level surface that states no preference and is never
// shown. A compositor may offer to draw frames and still leave them to the client (wayfire by
// default), so offering the protocol is not enough. A rule that the compositor applies only to a
// mapped window (sway's `border csd`) comes too late for this question.
bool CompositorDrawsFrames(wl_display* display);

}  // namespace app
