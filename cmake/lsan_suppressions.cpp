// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Linked into every program of the sanitizer build. LeakSanitizer reads these at exit: the
// suppressions name allocations that belong to system libraries, not to this program, and a run
// that only met those stays silent.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_options();

extern "C" const char* __lsan_default_suppressions() {
  // D-Bus keeps a connection buffer for the process's lifetime; Qt's platform integration opens
  // the session bus and never frees it. Qt's Wayland plugin leaves its objects for the
  // compositor's globals undestroyed at exit (a plain Qt window does the same). Qt's desktop
  // services (Qt 6.8) ask the desktop portal for its version over the session bus and free the
  // parentless reply watcher only when the answer arrives; with no bus, as in a run under Xvfb,
  // none ever does (a plain Qt window does the same). Suppressing the watcher's allocation also
  // covers its QObject internals, whose own stacks stop inside QtCore.
  return "leak:libdbus-1.so\n"
         "leak:libwayland-client.so\n"
         "leak:QGenericUnixServices::QGenericUnixServices\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
