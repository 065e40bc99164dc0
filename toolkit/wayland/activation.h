// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

namespace toolkit::wayland {

// Bringing a window to the front on Wayland. A client cannot raise a window there; it asks the
// compositor to activate it with a token, and the compositor grants that only to a token that
// a fresh input event of the user's earned. Qt asks with the serial of the last input event it
// saw, which after a click is the button's release, and GNOME's compositor grants activation
// only for the press: it marks the window as wanting attention instead. So the program keeps a
// pointer of its own on Qt's seat, which hears each press's serial, and asks with that.

// Starts hearing the pointer's presses, once the seat has a pointer; called when a window shows
// and when the pointer enters one, before any press. Does nothing off Wayland or once heard.
void HearPresses();

enum class Request {
  kSent,          // the compositor was asked; it decides
  kNotWayland,    // the window system is another: the toolkit's own request serves
  kNoActivation,  // a compositor without activation, or one that gave no token
};

// Asks the compositor to activate `target` on behalf of the window that holds the focus, with
// the serial of the input that led here: the press of a click, or the key of a key press.
Request RequestActivation(QWindow& target);

}  // namespace toolkit::wayland
