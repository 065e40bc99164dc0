# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that run the program on a private X server (tests, screenshots,
# benchmarks): a clean session, and the server started and stopped.

xvfb_pid=""

# A clean session in WORK: no inherited setting may change the style, scale, fonts or platform,
# and the runtime folder exists as a desktop session's does.
clean_session() {
  local work=$1
  unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_QPA_GENERIC_PLUGINS WAYLAND_DISPLAY \
    DISPLAY XAUTHORITY
  export LC_ALL=C.UTF-8
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
}

# Starts Xvfb with its files in WORK and points DISPLAY and XAUTHORITY at it; sets xvfb_pid for
# stop_private_display. -displayfd picks a free display and writes its number once it accepts
# clients. As in a real session it admits only clients holding its cookie, so that nothing else on
# a shared machine that happens to name this display can put windows on it, and it does not reset
# whenever its last client leaves (a session always has clients): a program starting in the middle
# of a reset can be turned away. Returns 1, with the server's last words on stderr, when it does
# not come up. SIZE, when given, is the screen's size (default 1280x1024). stop_private_display
# ends it; the caller's clean-up calls that on every way out.
start_private_display() {
  local work=$1 size=${2:-1280x1024} cookie i
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The server loads every cookie in its file whatever display the entry names.
  : >"$work/server.auth"
  xauth -q -f "$work/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  setpriv --pdeathsig TERM Xvfb -displayfd 3 -auth "$work/server.auth" -noreset \
    -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    grep -qx '[0-9][0-9]*' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -qx '[0-9][0-9]*' "$work/display" 2>/dev/null; then
    tail -n 5 "$work/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(<"$work/display")"
  export DISPLAY
  export XAUTHORITY="$work/client.auth"
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
}

# Ends the server start_private_display started, if any, and waits for it to go.
stop_private_display() {
  [ -n "$xvfb_pid" ] || return 0
  kill -TERM "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
