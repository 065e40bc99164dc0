// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace toolkit {

// Lets screen readers tell the toolkit's windows, swatches and drawing surfaces apart from plain
// widgets and read what they show: a window is a frame named by its caption, a swatch describes
// its colour, a surface what has been drawn on it, and a label reads as static text named by its
// caption.
// Every window calls it before it creates its controls, since Qt keeps the first interface it
// hands out for a widget. Calling it again does nothing.
void InstallAccessibility();

}  // namespace toolkit
