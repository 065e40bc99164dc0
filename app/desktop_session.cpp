// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/desktop_session.h"

#include <stdlib.h>

#include <string>
#include <string_view>
#include <system_error>

namespace app {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The variable that decides the character set, as the C library reads them; none when the
// default, the C locale, applies.
const char* CharacterSetVariable() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    if (IsSet(name)) return name;
  }
  return nullptr;
}

// Qt needs UTF-8: newer releases switch the C locale's character set to C.UTF-8 themselves and
// say so on stderr. The same switch is made here, in the variable that decides the character
// set, before Qt reads it. Under LC_ALL every category is C, and C.UTF-8 differs from C in its
// character set alone, so dates, numbers and sorting stay as they were. Any other locale is the
// user's choice, left alone with Qt's warning when it lacks UTF-8, which that user can act on.
void SupplyUtf8CharacterSet() {
  const char* const deciding = CharacterSetVariable();
  const std::string_view locale = deciding != nullptr ? std::getenv(deciding) : "C";
  if (locale != "C" && locale != "POSIX") return;
  const bool all_categories = deciding != nullptr && std::string_view(deciding) == "LC_ALL";
  setenv(all_categories ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
}

}  // namespace

DesktopSession::DesktopSession() {
  SupplyUtf8CharacterSet();
  if (!IsSet("XDG_RUNTIME_DIR")) {
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = (temporary != nullptr && *temporary == '/') ? temporary : "/tmp";
    folder += "/zumel-runtime-XXXXXX";
    // mkdtemp makes it with mode 0700, as a runtime folder must be.
    if (mkdtemp(folder.data()) != nullptr) {
      private_runtime_ = folder;
      setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
  }
  if (!IsSet("DBUS_SESSION_BUS_ADDRESS") && IsSet("XDG_RUNTIME_DIR")) {
    const std::string bus = std::string("unix:path=") + std::getenv("XDG_RUNTIME_DIR") + "/bus";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  }
}

DesktopSession::~DesktopSession() {
  if (private_runtime_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(private_runtime_, ignored);
}

}  // namespace app
