# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that run the program in a private Wayland compositor (tests,
# benchmarks): sway on its headless backend, with XWayland ready to start for the first X client,
# and a session bus, as a desktop session has. (Without a bus, the first client to look for one
# would have dbus-launch find it through X11, and so start XWayland.)
#
# Sway refuses to run as root, so when the caller is root the compositor and its clients run as
# nobody, the unprivileged account every Debian system has; `user` runs a client so. Anyone
# else's session is their own. The caller's XDG_RUNTIME_DIR is handed to that user.

# shellcheck source-path=SCRIPTDIR source=session-bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/session-bus.sh"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(--reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
fi
run_as=("${as_user[@]}")
sway_pid=""

# user COMMAND...: runs a client of the session as the session's user.
user() { setpriv "${as_user[@]}" "$@"; }

# start_private_compositor WORK [SIZE]: starts a session bus and sway with their files in WORK,
# every window at the screen's corner without a frame, as on an X server without a window
# manager; exports DBUS_SESSION_BUS_ADDRESS, WAYLAND_DISPLAY, the compositor's DISPLAY (where
# XWayland starts on demand) and SWAYSOCK, and sets bus_pid and sway_pid for the caller's
# clean-up (stop_private_compositor). SIZE is the screen's (default 1280x1024). Returns 1, with
# the last words of what failed on stderr, when the session does not come up.
start_private_compositor() {
  local work=$1 size=${2:-1280x1024}
  [ ${#as_user[@]} -eq 0 ] || chown "$(id -u nobody):$(id -g nobody)" "$XDG_RUNTIME_DIR"
  start_session_bus "$work" || return 1
  cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution $size position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
for_window [app_id=".*"] floating enable, move position 0 0
for_window [class=".*"] floating enable, move position 0 0
xwayland enable
exec echo "\$WAYLAND_DISPLAY \$DISPLAY" >"\$XDG_RUNTIME_DIR/session"
CONF
  chmod 644 "$work/sway.conf"
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    setpriv --pdeathsig TERM "${as_user[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  await_output "$XDG_RUNTIME_DIR/session" "$sway_pid" "$work/sway.log" || return 1
  read -r WAYLAND_DISPLAY DISPLAY <"$XDG_RUNTIME_DIR/session"
  SWAYSOCK=$(echo "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
  export WAYLAND_DISPLAY DISPLAY SWAYSOCK
}

stop_private_compositor() {
  if [ -n "$sway_pid" ]; then
    kill -TERM "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  sway_pid=""
  stop_session_buses
}

# readable_copy FILE FOLDER: prints the path of a copy of FILE in FOLDER that the session's user
# can run, for a build tree that may lie where that user cannot read.
readable_copy() {
  mkdir -p "$2" && chmod 755 "$2"
  cp "$1" "$2/" && chmod 755 "$2/$(basename "$1")" && echo "$2/$(basename "$1")"
}
