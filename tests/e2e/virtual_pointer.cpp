// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Plugs a virtual pointer into the Wayland compositor named by WAYLAND_DISPLAY and moves it,
// presses and releases its buttons and turns its wheel on command, one command a line on stdin:
//
//   move X Y      to X,Y in the compositor's layout, which is WIDTH x HEIGHT from 0,0
//   layout W H    the layout is W x H from now on (its screen has taken another mode or scale)
//   press B       button B down: 1 left, 2 middle, 3 right
//   release B     button B up
//   wheel N       N notches of the vertical wheel, positive toward the user
//
// Each command is answered with "ok" once the compositor has taken it, or "error: ..." when it
// cannot be understood. A compositor run headless has no pointer of its own; this is its only
// one, and with it come real drags, which the compositor's own cursor commands cannot make.
//
//   virtual_pointer WIDTH HEIGHT
//
// The protocol (wlr virtual pointer, version 1) is described here by hand: only its requests
// are used, and only the compositor has to know what they mean.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The message tables want arrays they may not change, but declare them without const.
const wl_interface* kNoTypes[5] = {};

const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},   {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},   {"axis", "uuf", kNoTypes},
    {"frame", "", kNoTypes},       {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes}, {"axis_discrete", "uufi", kNoTypes},
    {"destroy", "", kNoTypes},
};
enum PointerRequest : uint32_t {
  kMotionAbsolute = 1,
  kButton = 2,
  kFrame = 4,
  kAxisSource = 5,
  kAxisDiscrete = 7,
  kDestroy = 8
};
const wl_interface kPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                        kPointerRequests,          0, nullptr};

const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}};
const wl_interface kManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0, nullptr};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, kManagerInterface.name) == 0) {
    *static_cast<wl_proxy**>(data) =
        static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
  }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

uint32_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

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

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  if (argc != 3 || (width = std::atoi(argv[1])) <= 0 || (height = std::atoi(argv[2])) <= 0) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "virtual_pointer: no Wayland compositor to connect to\n");
    return 1;
  }
  wl_proxy* manager = nullptr;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &manager);
  wl_display_roundtrip(display);
  if (!manager) {
    std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointers\n");
    return 1;
  }
  wl_proxy* pointer =
      wl_proxy_marshal_flags(manager, 0, &kPointerInterface, 1, 0, nullptr, nullptr);
  wl_display_roundtrip(display);

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    int a = 0;
    int b = 0;
    words >> command >> a;
    const bool has_a = static_cast<bool>(words);
    words >> b;
    const bool has_b = static_cast<bool>(words);
    const uint32_t now = NowMs();
    if (command == "layout" && has_b && a > 0 && b > 0) {
      width = a;
      height = b;
      std::cout << "ok" << std::endl;
      continue;
    }
    if (command == "move" && has_b && a >= 0 && b >= 0 && a < width && b < height) {
      wl_proxy_marshal_flags(pointer, kMotionAbsolute, nullptr, 1, 0, now, uint32_t(a), uint32_t(b),
                             uint32_t(width), uint32_t(height));
    } else if ((command == "press" || command == "release") && has_a && ButtonCode(a) != 0) {
      wl_proxy_marshal_flags(pointer, kButton, nullptr, 1, 0, now, ButtonCode(a),
                             uint32_t(command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                         : WL_POINTER_BUTTON_STATE_RELEASED));
    } else if (command == "wheel" && has_a) {
      wl_proxy_marshal_flags(pointer, kAxisSource, nullptr, 1, 0,
                             uint32_t(WL_POINTER_AXIS_SOURCE_WHEEL));
      wl_proxy_marshal_flags(pointer, kAxisDiscrete, nullptr, 1, 0, now,
                             uint32_t(WL_POINTER_AXIS_VERTICAL_SCROLL), wl_fixed_from_int(15 * a),
                             a);
    } else {
      std::cout << "error: " << line << std::endl;
      continue;
    }
    wl_proxy_marshal_flags(pointer, kFrame, nullptr, 1, 0);
    if (wl_display_roundtrip(display) < 0) {
      std::cout << "error: the compositor went away" << std::endl;
      return 1;
    }
    std::cout << "ok" << std::endl;
  }
  wl_proxy_marshal_flags(pointer, kDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  wl_display_disconnect(display);
  return 0;
}
