// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/identity.h"

#include "app/program_icon.h"

namespace app {

toolkit::ProgramIdentity Identity() {
  return {QStringLiteral(ZUMEL_APP_NAME), QStringLiteral(ZUMEL_APP_ID), ProgramIcon()};
}

}  // namespace app
