// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Asks a window to close the way a window manager does when the user clicks the close box: a
// WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to the client window itself.
//
//   send_close WINDOW_ID      (decimal or 0x-prefixed hexadecimal, as xdotool and xwininfo print)
//
// Exits 0 once the X server has accepted the message, 1 on a bad window or no display, 2 on
// bad usage.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

bool ParseWindow(const char* text, xcb_window_t& window) {
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || value == 0 || value > 0xFFFFFFFFul) {
    return false;
  }
  window = static_cast<xcb_window_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  xcb_window_t window = 0;
  if (argc != 2 || !ParseWindow(argv[1], window)) {
    std::fprintf(stderr, "usage: send_close WINDOW_ID\n");
    return 2;
  }

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "send_close: cannot reach the X server\n");
    xcb_disconnect(connection);
    return 1;
  }

  const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
  const xcb_atom_t delete_window = Atom(connection, "WM_DELETE_WINDOW");

  // The event is a fixed 32 bytes on the wire; send_event copies exactly that many.
  xcb_client_message_event_t event;
  std::memset(&event, 0, sizeof event);
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = protocols;
  event.data.data32[0] = delete_window;
  event.data.data32[1] = XCB_CURRENT_TIME;

  // No event mask: the message goes to the window's owner only, as the window manager sends it.
  const xcb_void_cookie_t cookie = xcb_send_event_checked(
      connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  xcb_generic_error_t* error = xcb_request_check(connection, cookie);
  int status = 0;
  if (error) {
    std::fprintf(stderr, "send_close: the X server refused the message (error %d) for window %s\n",
                 error->error_code, argv[1]);
    std::free(error);
    status = 1;
  }
  xcb_disconnect(connection);
  return status;
}
