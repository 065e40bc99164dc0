// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/window_system_choice.h"

#include <system_error>
#include <utility>
#include <vector>

namespace app {

namespace {

// Decides which toolkit platform to start, or words the one line that says why none can be.
// ChooseWindowSystem walks the ordered list from Candidates, asks the caller's `reach` about those
// with a known window system and stops at the first usable one. The misses collect in a list that
// Failure and Missing turn into text, ending in a command that starts the program again.
// CommandFor words that command for a shell, by way of Quoted. Environment values and probing come
// in from the caller.
struct Candidate {
  std::string platform;                // as the toolkit is to be given it
  std::optional<WindowSystem> system;  // none for a platform that reports for itself
};

// Only the part before the first ':' counts, as Qt lets options follow the name: "wayland-egl"
// passes by its prefix, "xcb:x" is X11. Without a ':' substr takes the whole text.
std::optional<WindowSystem> SystemOf(std::string_view platform) {
  const std::string_view name = platform.substr(0, platform.find(':'));
  if (name.starts_with("wayland")) return WindowSystem::kWayland;
  if (name == "xcb") return WindowSystem::kX11;
  return std::nullopt;
}

// Splits at ';' and drops empty entries, so "wayland;;xcb" gives two candidates. Unset, empty or
// ";" alone gives the default pair, so the result is never empty.
std::vector<Candidate> Candidates(const std::optional<std::string>& named) {
  std::vector<Candidate> candidates;
  // `rest` and `entry` are views into this copy, which must outlive the loop.
  const std::string text = named.value_or("");
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end);
    if (!entry.empty()) candidates.push_back({std::string(entry), SystemOf(entry)});
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (candidates.empty()) {
    candidates = {{"wayland", WindowSystem::kWayland}, {"xcb", WindowSystem::kX11}};
  }
  return candidates;
}

// "no X server at DISPLAY=:3", or where the library looks when the variable is not set.
std::string Missing(WindowSystem system, Reach reached,
                    const WindowSystemEnvironment& environment) {
  if (system == WindowSystem::kWayland) {
    const std::string where = environment.wayland_display
                                  ? "at WAYLAND_DISPLAY=" + *environment.wayland_display
                                  : "at wayland-0 (WAYLAND_DISPLAY is not set)";
    return reached == Reach::kNoPlugin
               ? "no Wayland platform plugin (qt6-wayland) for the compositor " + where
               : "no Wayland compositor " + where;
  }
  const std::string where =
      environment.display ? "at DISPLAY=" + *environment.display : "(DISPLAY is not set)";
  return reached == Reach::kNoPlugin ? "no X11 platform plugin for the X server " + where
                                     : "no X server " + where;
}

std::string Failure(const std::vector<std::pair<WindowSystem, Reach>>& tried,
                    const WindowSystemEnvironment& environment, std::string_view command) {
  std::string missing;
  bool x11_tried = false;
  for (const auto& [system, reached] : tried) {
    if (!missing.empty()) missing += " and ";
    missing += Missing(system, reached, environment);
    x11_tried = x11_tried || system == WindowSystem::kX11;
  }
  std::string line = "zumel: no window system to open a window on: ";
  if (environment.platform && !environment.platform->empty()) {
    line += "QT_QPA_PLATFORM=" + *environment.platform + " names the platform, and there is " +
            missing + "; start it where that runs, or under a virtual X server: ";
    // The virtual server is an X server: a named platform that is not X11 is set aside.
    if (!x11_tried) line += "env -u QT_QPA_PLATFORM ";
  } else {
    line += "there is " + missing +
            "; start it from a desktop session, or without one under a virtual X server: ";
  }
  return line + "xvfb-run -a " + std::string(command);
}

// Anything outside this list asks for quotes, '~' and non-ASCII bytes included, so an unforeseen
// character costs at most needless quotes. Empty text needs them to remain a word at all.
bool NeedsQuotes(std::string_view text) {
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
    if (!plain) return true;
  }
  return text.empty();
}

// Inside single quotes a shell takes all but the quote itself literally, so each one closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view text) {
  if (!NeedsQuotes(text)) return std::string(text);
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

WindowSystemChoice ChooseWindowSystem(const WindowSystemEnvironment& environment,
                                      const std::function<Reach(WindowSystem)>& reach,
                                      const std::function<std::string()>& command) {
  std::vector<std::pair<WindowSystem, Reach>> tried;
  for (const Candidate& candidate : Candidates(environment.platform)) {
    // Taken without a probe, even after earlier misses: "wayland;offscreen" ends here when no
    // compositor answers.
    if (!candidate.system) return {candidate.platform, ""};
    const Reach reached = reach(*candidate.system);
    if (reached == Reach::kReached) return {candidate.platform, ""};
    tried.emplace_back(*candidate.system, reached);
  }
  return {"", Failure(tried, environment, command())};
}

std::string CommandFor(const std::filesystem::path& exe, std::string_view path) {
  namespace fs = std::filesystem;
  const fs::path name = exe.filename();
  std::string_view rest = path;
  while (true) {
    const size_t end = rest.find(':');
    const std::string_view folder = rest.substr(0, end);
    // An empty entry is the current folder, which is no place to find the program from anywhere.
    if (!folder.empty() && fs::path(folder).is_absolute()) {
      std::error_code error;
      // Compares the files themselves, not their paths, so a link to the program counts as a
      // match. With `error` passed, a missing file gives false instead of an exception.
      if (fs::equivalent(fs::path(folder) / name, exe, error)) return Quoted(name.string());
      // The first match wins in a shell, so another program of that name hides this one.
      if (fs::exists(fs::path(folder) / name, error)) break;
    }
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return Quoted(fs::absolute(exe).string());
}

}  // namespace app
