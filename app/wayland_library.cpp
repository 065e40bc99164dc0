// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/wayland_library.h"

#include <dlfcn.h>

#include <optional>

namespace app {

namespace {

// Binds the libwayland-client symbols the probe calls at run time, through dlopen and dlsym, into
// one table of pointers. Load opens the library and has Find fill each field; the table is handed
// out only when every lookup succeeded, so callers need not check single pointers. Get keeps one
// result for the whole process.
template <typename Symbol>
bool Find(void* handle, const char* name, Symbol& symbol) {
  symbol = reinterpret_cast<Symbol>(dlsym(handle, name));
  return symbol != nullptr;
}

std::optional<WaylandLibrary> Load() {
  // Kept loaded: the probe's connection and the toolkit's plugin both live on it.
  void* handle = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  WaylandLibrary library{};
  // The chain stops at the first name the library lacks; the fields after it stay null.
  const bool found = Find(handle, "wl_display_connect", library.display_connect) &&
                     Find(handle, "wl_display_disconnect", library.display_disconnect) &&
                     Find(handle, "wl_display_roundtrip", library.display_roundtrip) &&
                     Find(handle, "wl_proxy_marshal_flags", library.proxy_marshal_flags) &&
                     Find(handle, "wl_proxy_add_listener", library.proxy_add_listener) &&
                     Find(handle, "wl_proxy_destroy", library.proxy_destroy) &&
                     Find(handle, "wl_proxy_get_version", library.proxy_get_version) &&
                     Find(handle, "wl_registry_interface", library.registry_interface);
  if (!found) return std::nullopt;
  return library;
}

}  // namespace

const WaylandLibrary* WaylandLibrary::Get() {
  // Initialised once, even when threads call together, so a failed load is remembered too and not
  // tried again.
  static const std::optional<WaylandLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace app
