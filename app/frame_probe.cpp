// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/frame_probe.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace app {

namespace {

struct Globals {
  wl_compositor* compositor = nullptr;
  xdg_wm_base* shell = nullptr;
  zxdg_decoration_manager_v1* decorations = nullptr;
};

void Bind(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto& globals = *static_cast<Globals*>(data);
  auto bind = [&](auto*& global, const wl_interface& kind) {
    if (std::strcmp(interface, kind.name) == 0) {
      global = static_cast<std::remove_reference_t<decltype(global)>>(
          wl_registry_bind(registry, name, &kind, 1));
    }
  };
  bind(globals.compositor, wl_compositor_interface);
  bind(globals.shell, xdg_wm_base_interface);
  bind(globals.decorations, zxdg_decoration_manager_v1_interface);
}

constexpr wl_registry_listener kRegistryListener = {Bind, [](void*, wl_registry*, uint32_t) {}};

// The mode the compositor configures, or none until it has.
constexpr uint32_t kNoMode = 0;

constexpr zxdg_toplevel_decoration_v1_listener kDecorationListener = {
    [](void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
      *static_cast<uint32_t*>(data) = mode;
    }};

constexpr xdg_wm_base_listener kShellListener = {
    [](void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }};

// The answer to a top-level surface's first commit: the decoration's mode comes before the
// surface's configure, which ends it.
constexpr xdg_surface_listener kSurfaceListener = {
    [](void* data, xdg_surface*, uint32_t) { *static_cast<bool*>(data) = true; }};

uint32_t ConfiguredMode(wl_display* display, const Globals& globals) {
  wl_surface* surface = wl_compositor_create_surface(globals.compositor);
  xdg_surface* shell_surface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(shell_surface);
  zxdg_toplevel_decoration_v1* decoration =
      zxdg_decoration_manager_v1_get_toplevel_decoration(globals.decorations, toplevel);
  uint32_t mode = kNoMode;
  bool configured = false;
  zxdg_toplevel_decoration_v1_add_listener(decoration, &kDecorationListener, &mode);
  xdg_surface_add_listener(shell_surface, &kSurfaceListener, &configured);
  wl_surface_commit(surface);
  while (!configured && wl_display_roundtrip(display) >= 0) {
  }
  zxdg_toplevel_decoration_v1_destroy(decoration);
  xdg_toplevel_destroy(toplevel);
  xdg_surface_destroy(shell_surface);
  wl_surface_destroy(surface);
  return mode;
}

}  // namespace

bool CompositorDrawsFrames(wl_display* display) {
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  bool server_side = false;
  if (globals.compositor && globals.shell && globals.decorations) {
    xdg_wm_base_add_listener(globals.shell, &kShellListener, nullptr);
    server_side = ConfiguredMode(display, globals) == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
  }
  if (globals.decorations) zxdg_decoration_manager_v1_destroy(globals.decorations);
  if (globals.shell) xdg_wm_base_destroy(globals.shell);
  if (globals.compositor) wl_compositor_destroy(globals.compositor);
  wl_registry_destroy(registry);
  // The requests above reach the compositor before the connection closes.
  wl_display_roundtrip(display);
  return server_side;
}

}  // namespace app
