// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/application.h"

namespace app {

// The program as the desktop knows it: its command's name, the id that its desktop entry, its
// installed icon and its windows all carry, so that task bars and launchers match the windows to
// the entry, and its window icon. The name and id come from the build, which installs the entry.
toolkit::ProgramIdentity Identity();

}  // namespace app
