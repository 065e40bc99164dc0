// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class WindowSystem { kWayland, kX11 };

// What probing a window system found.
enum class Reach {
  kReached,
  kNoServer,
  kNoPlugin,  // the server answers, but the toolkit has no platform plugin for it
};

// What the environment says about window systems: QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY.
struct WindowSystemEnvironment {
  std::optional<std::string> platform;
  std::optional<std::string> wayland_display;
  std::optional<std::string> display;
};

// The toolkit platform to start, or, when none can be reached, the one line that says so.
struct WindowSystemChoice {
  std::string platform;
  std::string failure;
};

// Chooses the toolkit platform. A platform the user names is honoured; a list of them
// ("wayland;xcb") is tried in its order; a platform other than Wayland or X11 is taken as named,
// since the toolkit reports for itself there. Unnamed, a reachable Wayland compositor comes
// first and X11 second. `reach` is asked about each window system in turn and no further than
// the first it reaches, so that a server that will not be used is never contacted. `command`
// gives how the user can start the program again, for the failure's advice; it is asked only
// when nothing is reached, since finding it looks through the file system.
WindowSystemChoice ChooseWindowSystem(const WindowSystemEnvironment& environment,
                                      const std::function<Reach(WindowSystem)>& reach,
                                      const std::function<std::string()>& command);

// How a shell started from anywhere runs the program at `exe`: its bare name when the search
// path `path` finds that very file under it, otherwise its absolute path, quoted when needed.
std::string CommandFor(const std::filesystem::path& exe, std::string_view path);

}  // namespace app
