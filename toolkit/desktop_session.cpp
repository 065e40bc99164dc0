// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/desktop_session.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace toolkit {

namespace {

// A variable set to an empty string counts as unset.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

DesktopSession::DesktopSession() {
  if (!IsSet("XDG_RUNTIME_DIR")) {
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = (temporary != nullptr && *temporary == '/') ? temporary : "/tmp";
    // mkdtemp overwrites the six X's in place, so afterwards this string holds the real folder's
    // name.
    folder += "/zumel-runtime-XXXXXX";
    // mkdtemp makes it with mode 0700, as a runtime folder must be.
    if (mkdtemp(folder.data()) != nullptr) {
      private_runtime_ = folder;
      setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
  }
  // Comes after the runtime folder is settled: XDG_RUNTIME_DIR=/run/user/1000 gives
  // unix:path=/run/user/1000/bus. If mkdtemp failed, the address stays as it was.
  if (!IsSet("DBUS_SESSION_BUS_ADDRESS") && IsSet("XDG_RUNTIME_DIR")) {
    const std::string bus = std::string("unix:path=") + std::getenv("XDG_RUNTIME_DIR") + "/bus";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  }
}

DesktopSession::~DesktopSession() {
  // Empty when the environment supplied the folder or none could be made, so only a folder made
  // here is removed.
  if (private_runtime_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(private_runtime_, ignored);
}

}  // namespace toolkit
