// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>

namespace app {

// What a desktop session gives every program, supplied when the program runs without one (as
// root on a console, under xvfb-run), so that such a run prints nothing its user cannot act on
// and leaves nothing behind:
// - a private runtime folder when XDG_RUNTIME_DIR is unset, removed when the program ends; the
//   toolkit would otherwise warn and leave a shared one in the temporary folder;
// - the session bus looked for only where a session keeps it, in the runtime folder; the D-Bus
//   library would otherwise launch a bus of its own that outlives the program;
// - UTF-8 characters when the locale that decides them is C or POSIX, as when no LANG or LC_*
//   is set: C.UTF-8, which Qt would otherwise switch to itself with a warning on stderr.
// Made before the toolkit starts; a session that has these is left as it is.
class DesktopSession {
 public:
  DesktopSession();
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

 private:
  std::filesystem::path private_runtime_;
};

}  // namespace app
