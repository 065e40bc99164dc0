// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

struct wl_display;
struct xcb_connection_t;

namespace app {

// Chooses the window system before the toolkit starts, because the toolkit aborts with a core
// dump when it finds none: a Wayland compositor when one answers, an X server otherwise, or the
// platform named in QT_QPA_PLATFORM; the toolkit is then pointed at the choice. The probe's
// connection stays open until Release, so that a server with no other client does not reset
// just as the toolkit connects.
class DisplayProbe {
 public:
  DisplayProbe();
  ~DisplayProbe() { Release(); }
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  bool Reached() const { return failure_.empty(); }
  // When nothing was reached: one line that names what was tried and how to run the program.
  const std::string& Failure() const { return failure_; }
  void Release();

 private:
  wl_display* wayland_ = nullptr;
  xcb_connection_t* x11_ = nullptr;
  std::string failure_;
};

}  // namespace app
