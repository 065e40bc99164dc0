// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

struct wl_display;
struct wl_interface;
struct wl_proxy;

namespace app {

// The Wayland client library, loaded when the probe first needs it rather than linked: on X11
// it would otherwise be mapped, with its own dependencies, for the program's whole run (about
// 100 kB resident) though never called. On Wayland the toolkit loads the same library anyway.
struct WaylandLibrary {
  wl_display* (*display_connect)(const char* name);
  void (*display_disconnect)(wl_display* display);
  int (*display_roundtrip)(wl_display* display);
  wl_proxy* (*proxy_marshal_flags)(wl_proxy* proxy, uint32_t opcode, const wl_interface* interface,
                                   uint32_t version, uint32_t flags, ...);
  int (*proxy_add_listener)(wl_proxy* proxy, void (**implementation)(void), void* data);
  void (*proxy_destroy)(wl_proxy* proxy);
  uint32_t (*proxy_get_version)(wl_proxy* proxy);
  const wl_interface* registry_interface;

  // The library, loaded on the first call; none when it is not installed.
  static const WaylandLibrary* Get();
};

}  // namespace app
