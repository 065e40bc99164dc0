// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/display_probe.h"

#include <sys/stat.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/frame_probe.h"
#include "app/window_system_choice.h"

namespace app {

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// Whether a platform plugin whose file name starts with `prefix` is where the toolkit looks.
// The names are compared here rather than by a name filter, which would load the regular
// expression library (some 400 kB resident) for this one look.
bool PluginInstalled(const QString& prefix) {
  for (const QString& folder : QCoreApplication::libraryPaths()) {
    const QStringList names =
        QDir(folder + QStringLiteral("/platforms")).entryList(QDir::Files, QDir::Unsorted);
    if (std::any_of(names.begin(), names.end(),
                    [&](const QString& name) { return name.startsWith(prefix); })) {
      return true;
    }
  }
  return false;
}

Reach Probed(bool answered, const char* plugin_prefix) {
  if (!answered) return Reach::kNoServer;
  return PluginInstalled(QString::fromLatin1(plugin_prefix)) ? Reach::kReached : Reach::kNoPlugin;
}

// The socket the Wayland library would connect to, as it finds it; none when it would find none.
std::optional<std::string> WaylandSocket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr) name = "wayland-0";
  if (name[0] == '/') return name;
  // A socket name that is no path lies in the runtime folder.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr) return std::nullopt;
  return std::string(runtime) + '/' + name;
}

// Whether a compositor may be listening: a socket handed down, or one at the usual place.
bool CompositorSocketThere() {
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
  const std::optional<std::string> socket = WaylandSocket();
  struct stat status = {};
  return socket && stat(socket->c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

DisplayProbe::DisplayProbe() {
  const WindowSystemEnvironment environment{Variable("QT_QPA_PLATFORM"),
                                            Variable("WAYLAND_DISPLAY"), Variable("DISPLAY")};
  auto reach = [this](WindowSystem system) {
    if (system == WindowSystem::kWayland) {
      // Where no socket is there no connection is tried: it would wait for none.
      if (!CompositorSocketThere()) return Reach::kNoServer;
      wayland_ = wl_display_connect(nullptr);
      return Probed(wayland_ != nullptr, "libqwayland-");
    }
    x11_ = xcb_connect(nullptr, nullptr);
    return Probed(xcb_connection_has_error(x11_) == 0, "libqxcb");
  };
  auto command = [] {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.empty() ? std::string(ZUMEL_APP_NAME)
                       : CommandFor(exe, Variable("PATH").value_or(""));
  };
  const WindowSystemChoice choice = ChooseWindowSystem(environment, reach, command);
  failure_ = choice.failure;
  if (!Reached()) return;
  setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  // Before its first window shows, the toolkit's Wayland plugin loads the whole GPU stack (some
  // 50 MB and a quarter of the start-up) only to learn whether it could draw window frames of
  // its own; it skips that when told not to draw them. Where the compositor draws the frames,
  // the toolkit's own would never show, so nothing is lost; elsewhere it draws them as usual.
  if (wayland_ && choice.platform.starts_with("wayland") && CompositorDrawsFrames(wayland_)) {
    setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 0);
  }
  // The windows take no text, so no input method need follow their focus. On Wayland the
  // toolkit's default one speaks the compositor's text-input protocol, and under GNOME it warns
  // on stderr whenever a window closes (it hears that the focus left a surface it has already
  // destroyed). Compose, the toolkit's default on X11, handles dead keys and binds nothing; a
  // user's own choice of input method stands.
  if (choice.platform.starts_with("wayland") && !Variable("QT_IM_MODULE") &&
      !Variable("QT_IM_MODULES")) {
    setenv("QT_IM_MODULE", "compose", 0);
  }
}

void DisplayProbe::Release() {
  if (wayland_) wl_display_disconnect(wayland_);
  wayland_ = nullptr;
  if (x11_) xcb_disconnect(x11_);
  x11_ = nullptr;
}

}  // namespace app
