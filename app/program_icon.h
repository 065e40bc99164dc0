// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace app {

// The program's window icon: the installed app/org.zumel.Zumel.svg, rendered at build time at the
// sizes a window system is handed and embedded, so that no SVG or image plugin is loaded for it.
QIcon ProgramIcon();

}  // namespace app
