#pragma once

#include <QIcon>

namespace toolkit {

// The program's window icon: three overlapping discs, red above, green and blue below, the same
// picture as the installed app/org.zumel.Zumel.svg. Drawn by the toolkit at whatever size is
// asked, so that no image plugin or SVG library is loaded for it.
QIcon ProgramIcon();

}  // namespace toolkit
