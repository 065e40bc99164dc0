# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2154 # work, helper and the checks' bookkeeping come from harness.sh
# Sourced by harness.sh: the window system of the Wayland runs. A private sway on its headless
# backend, with XWayland ready to start should an X client come, a virtual pointer of our own for
# input, screenshots through grim, closes through sway's kill.
#
# The session runs as an unprivileged user (see private-compositor.sh); the program and the
# pointer are copied into the work folder for it.

# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/private-compositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/private-compositor.sh"
# shellcheck source-path=SCRIPTDIR source=wayland_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/wayland_common.sh"

# shellcheck disable=SC2034 # read by harness.sh
window_system_tools=(sway swaymsg grim jq Xwayland dbus-daemon)
# sway's kill asks a window to close as a close box does; there is no virtual keyboard.
# shellcheck disable=SC2034 # read by the sourcing scripts
has_keyboard=0
readonly SCREEN_W=1280 SCREEN_H=1024

pointer_pid=""

window_system_stop() {
  if [ -n "$pointer_pid" ]; then
    kill -TERM "$pointer_pid" 2>/dev/null
    wait "$pointer_pid" 2>/dev/null
  fi
  stop_private_compositor
}

# e2e_display [SIZE]: starts the compositor with a screen of SIZE (default 1280x1024) and plugs
# in the pointer, whose units are the screen's pixels; or fails and ends the script. Exports
# WAYLAND_DISPLAY and the compositor's DISPLAY, where XWayland starts on demand.
e2e_display() {
  local size=${1:-${SCREEN_W}x$SCREEN_H}
  chmod 711 "$work"
  zumel=$(readable_copy "$zumel" "$work/bin")
  helper=$(readable_copy "$helper" "$work/bin")
  if ! start_private_compositor "$work" "$size" 2>"$work/sway.err"; then
    fail "sway starts" "$(cat "$work/sway.err")"
    finish
  fi
  coproc POINTER { user "$helper" "${size%x*}" "${size#*x}" 2>"$work/pointer.err"; }
  # shellcheck disable=SC2153 # set by coproc
  pointer_pid=$POINTER_PID
  if ! park; then
    fail "a virtual pointer plugs into sway" "$(cat "$work/pointer.err")"
    finish
  fi
}

# pointer COMMAND: one command to the virtual pointer, answered once sway has taken it.
pointer() {
  local reply=""
  echo "$*" >&"${POINTER[1]}" && read -r -t 10 reply <&"${POINTER[0]}"
  [ "$reply" = ok ]
}

# What runs the program (or a command that starts it) in the session, in the process it starts.
# shellcheck disable=SC2034 # read by harness.sh
program_runner=(setpriv --pdeathsig TERM "${as_user[@]}")

# views JQ_CONDITION: the windows in sway's tree that meet the condition, as jq sees them.
views() {
  user swaymsg -t get_tree | jq -c ".. | objects | select(.pid? != null and ($1))"
}

# program_windows PID: the ids of the process's visible windows, one a line.
program_windows() { views ".pid == $1 and .visible" | jq -r .id; }

# shown_windows: the ids of every window on the screen, whoever's.
shown_windows() { views ".visible" | jq -r .id; }

# window_facts WINDOW: "X Y WIDTH HEIGHT TITLE" of a window's inner area.
window_facts() {
  views ".id == $1" | jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) " +
    "\(.window_rect.width) \(.window_rect.height) \(.name)"'
}

# window_shell WINDOW: "APP_ID SHELL", the shell being xdg_shell for a native window and
# xwayland for one that came through XWayland.
window_shell() { views ".id == $1" | jq -r '"\(.app_id // .window_properties.class) \(.shell)"'; }

# capture WINDOW FILE: what the window shows now. The screen is read, so the window is brought
# to the front first: a click on another window raises that one over it, and unlike X11 without
# a window manager, the compositor decides which window a request for the front may have.
capture() {
  local x y w h focused
  read -r focused x y w h < <(views ".id == $1" | jq -r '"\(.focused) \(.rect.x + .window_rect.x) " +
    "\(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"')
  [ -n "${h:-}" ] || return 1
  [ "$focused" = true ] || user swaymsg -q "[con_id=$1] focus" || return 1
  user grim -g "$x,$y ${w}x$h" - >"$2" 2>/dev/null
}

# close_window WINDOW: asks the window to close, as its frame's close box does.
close_window() { user swaymsg -q "[con_id=$1] kill"; }

park() { pointer move "$PARK_X" "$PARK_Y"; }

# at WINDOW X Y: moves the pointer to X,Y inside the window.
at() {
  local x y
  read -r x y _ < <(window_facts "$1")
  pointer move $((x + $2)) $((y + $3))
}

# xwayland_running: whether sway has started XWayland, which it does for the first X client. It
# is no child of sway's (wlroots starts it through an intermediate process), so it is told by the
# display it serves.
xwayland_running() {
  local pid
  for pid in $(pgrep -x Xwayland); do
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q "^Xwayland $DISPLAY " && return 0
  done
  return 1
}
