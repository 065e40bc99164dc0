// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The end-to-end tests' hands and eyes in a private KWin on Wayland: a fake pointer and keyboard
// through KWin's own fake input protocol, and window pictures through its screenshot service on
// the session bus. KWin run on its virtual backend has no input devices of its own. Commands
// come one a line on stdin:
//
//   move X Y         the pointer to X,Y in the compositor's layout (logical pixels from 0,0,
//                    fractions too, for the device pixels of a screen at a fractional scale)
//   press B          button B down: 1 left, 2 middle, 3 right
//   release B        button B up
//   wheel N          N notches of the vertical wheel, positive toward the user
//   key KEYS         presses and releases a key, with modifiers: End, shift+Tab, ...
//   keydown KEYS     presses them and holds them down
//   keyup KEYS       releases them
//   shoot UUID FILE [frame]
//                    the window's inner area as it is drawn now, or with "frame" the window with
//                    KWin's frame round it, in device pixels, into FILE as a binary PPM
//   area X Y W H FILE
//                    the screen's W x H logical pixels from X,Y as they show now, windows and
//                    frames as they stand, in device pixels, into FILE likewise
//
// Each command is answered with "ok" once KWin has taken it, or "error: ..." when it cannot be
// understood or carried out.
//
//   kwin_input
#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fake-input-client-protocol.h"

namespace {

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
    *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
  }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// The evdev code of X-style button number 1, 2 or 3; 0 for any other.
uint32_t ButtonCode(int number) {
  switch (number) {
    case 1:
      return BTN_LEFT;
    case 2:
      return BTN_MIDDLE;
    case 3:
      return BTN_RIGHT;
    default:
      return 0;
  }
}

// The keys the scenarios press, by their X keysym names, as xdotool takes them.
const std::map<std::string, uint32_t> kKeys = {
    {"shift", KEY_LEFTSHIFT}, {"ctrl", KEY_LEFTCTRL},
    {"alt", KEY_LEFTALT},     {"super", KEY_LEFTMETA},
    {"Tab", KEY_TAB},         {"Return", KEY_ENTER},
    {"Escape", KEY_ESC},      {"space", KEY_SPACE},
    {"Home", KEY_HOME},       {"End", KEY_END},
    {"Left", KEY_LEFT},       {"Right", KEY_RIGHT},
    {"Up", KEY_UP},           {"Down", KEY_DOWN},
    {"Page_Up", KEY_PAGEUP},  {"Page_Down", KEY_PAGEDOWN},
    {"plus", KEY_KPPLUS},     {"minus", KEY_MINUS},
};

// The key codes of "shift+Tab" and the like, modifiers first; empty when a name is unknown.
std::vector<uint32_t> KeyCodes(const std::string& keys) {
  std::vector<uint32_t> codes;
  std::istringstream names(keys);
  std::string name;
  while (std::getline(names, name, '+')) {
    const auto found = kKeys.find(name);
    if (found == kKeys.end()) return {};
    codes.push_back(found->second);
  }
  return codes;
}

// Writes what came through the pipe, raw pixels of a QImage format, as a PPM; returns what went
// wrong, or nothing.
std::string WritePpm(int fd, GVariant* results, const std::string& file) {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t stride = 0;
  uint32_t format = 0;
  if (!g_variant_lookup(results, "width", "u", &width) ||
      !g_variant_lookup(results, "height", "u", &height) ||
      !g_variant_lookup(results, "stride", "u", &stride) ||
      !g_variant_lookup(results, "format", "u", &format)) {
    return "the screenshot came without its size or format";
  }
  std::string data;
  char chunk[65536];
  ssize_t n = 0;
  while ((n = read(fd, chunk, sizeof chunk)) > 0) data.append(chunk, static_cast<size_t>(n));
  if (data.size() < static_cast<size_t>(stride) * height) return "the screenshot came short";
  // QImage's 32-bit formats: 4 to 6 are 0xAARRGGBB words (BGRA bytes on this machine), 16 to 18
  // RGBA bytes.
  const bool bgra = format >= 4 && format <= 6;
  if (!bgra && !(format >= 16 && format <= 18)) {
    return "the screenshot has pixel format " + std::to_string(format);
  }
  std::ofstream out(file, std::ios::binary);
  out << "P6\n" << width << ' ' << height << "\n255\n";
  for (uint32_t y = 0; y < height; ++y) {
    const char* row = data.data() + static_cast<size_t>(y) * stride;
    for (uint32_t x = 0; x < width; ++x) {
      const char* p = row + 4 * x;
      const char rgb[3] = {bgra ? p[2] : p[0], p[1], bgra ? p[0] : p[2]};
      out.write(rgb, 3);
    }
  }
  return out.good() ? "" : "cannot write " + file;
}

// Asks KWin's screenshot service for a picture (CaptureWindow, CaptureArea) with the arguments
// before the pipe's and the options; returns what went wrong, or nothing.
std::string Capture(GDBusConnection* bus, const char* method, GVariantBuilder* arguments,
                    bool frame, const std::string& file) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return "no pipe";
  GUnixFDList* fd_list = g_unix_fd_list_new_from_array(&fds[1], 1);  // closes the write end
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "include-decoration", g_variant_new_boolean(frame));
  g_variant_builder_add(&options, "{sv}", "include-cursor", g_variant_new_boolean(FALSE));
  g_variant_builder_add(&options, "{sv}", "native-resolution", g_variant_new_boolean(TRUE));
  g_variant_builder_add_value(arguments, g_variant_builder_end(&options));
  g_variant_builder_add_value(arguments, g_variant_new_handle(0));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
      bus, "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", method,
      g_variant_builder_end(arguments), G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NONE, 10000,
      fd_list, nullptr, nullptr, &error);
  g_object_unref(fd_list);
  std::string fault;
  if (!reply) {
    fault = error->message;
    g_error_free(error);
  } else {
    GVariant* results = g_variant_get_child_value(reply, 0);
    fault = WritePpm(fds[0], results, file);
    g_variant_unref(results);
    g_variant_unref(reply);
  }
  close(fds[0]);
  return fault;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "kwin_input: no Wayland compositor to connect to\n");
    return 1;
  }
  org_kde_kwin_fake_input* input = nullptr;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &input);
  wl_display_roundtrip(display);
  if (!input) {
    std::fprintf(stderr, "kwin_input: the compositor offers no fake input (version 4)\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(input, "Zumel end-to-end tests",
                                       "drives the program under test");
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "kwin_input: no session bus: %s\n", error->message);
    return 1;
  }

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
    std::string fifth;
    words >> command >> first >> second >> third >> fourth >> fifth;
    int a = 0;
    int b = 0;
    std::istringstream(first) >> a;
    std::istringstream(second) >> b;
    double x = 0;
    double y = 0;
    if (command == "move" && (std::istringstream(first) >> x) &&
        (std::istringstream(second) >> y)) {
      org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(x),
                                                      wl_fixed_from_double(y));
    } else if ((command == "press" || command == "release") && ButtonCode(a) != 0) {
      org_kde_kwin_fake_input_button(
          input, ButtonCode(a),
          command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (command == "wheel" && a != 0) {
      // KWin turns the value into the wheel's own axis events, 15 to a notch as libinput does.
      org_kde_kwin_fake_input_axis(input, WL_POINTER_AXIS_VERTICAL_SCROLL,
                                   wl_fixed_from_int(15 * a));
    } else if ((command == "key" || command == "keydown" || command == "keyup") &&
               !KeyCodes(first).empty()) {
      const std::vector<uint32_t> codes = KeyCodes(first);
      if (command != "keyup") {
        for (const uint32_t code : codes) {
          org_kde_kwin_fake_input_keyboard_key(input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        }
      }
      if (command != "keydown") {
        for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
          org_kde_kwin_fake_input_keyboard_key(input, *code, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
      }
    } else if (command == "shoot" && !second.empty() && (third.empty() || third == "frame")) {
      GVariantBuilder arguments;
      g_variant_builder_init(&arguments, G_VARIANT_TYPE_TUPLE);
      g_variant_builder_add(&arguments, "s", first.c_str());
      const std::string fault = Capture(bus, "CaptureWindow", &arguments, third == "frame", second);
      std::cout << (fault.empty() ? "ok" : "error: " + fault) << std::endl;
      continue;
    } else if (command == "area" && !fifth.empty()) {
      int w = 0;
      int h = 0;
      std::istringstream(third) >> w;
      std::istringstream(fourth) >> h;
      GVariantBuilder arguments;
      g_variant_builder_init(&arguments, G_VARIANT_TYPE_TUPLE);
      g_variant_builder_add(&arguments, "i", a);
      g_variant_builder_add(&arguments, "i", b);
      g_variant_builder_add(&arguments, "u", static_cast<uint32_t>(w));
      g_variant_builder_add(&arguments, "u", static_cast<uint32_t>(h));
      const std::string fault = Capture(bus, "CaptureArea", &arguments, false, fifth);
      std::cout << (fault.empty() ? "ok" : "error: " + fault) << std::endl;
      continue;
    } else {
      std::cout << "error: " << line << std::endl;
      continue;
    }
    if (wl_display_roundtrip(display) < 0) {
      std::cout << "error: the compositor went away" << std::endl;
      return 1;
    }
    std::cout << "ok" << std::endl;
  }
  g_object_unref(bus);
  org_kde_kwin_fake_input_destroy(input);
  wl_display_disconnect(display);
  return 0;
}
