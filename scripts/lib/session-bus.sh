# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that give the program a desktop session's buses: the session bus in
# the runtime folder, where a desktop's login starts it, and the accessibility bus, which a
# desktop starts at login for screen readers. Both end with the shell that started them.
#
# run_as, an array the caller may set, prefixes each bus's command: the private compositor runs
# its whole session as another user. bus_env, another, is environment (NAME=VALUE) the session
# bus passes on to the services it starts.

run_as=()
bus_env=()
bus_pid=""
accessibility_bus_pid=""

# await_output FILE PID LOG: waits up to ten seconds, while process PID lives, for FILE to be
# written; when it is not, prints the last lines of LOG on stderr and returns 1.
await_output() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$1" ] && return 0
  tail -n 5 "$3" >&2
  return 1
}

# start_session_bus WORK: the session bus at $XDG_RUNTIME_DIR/bus, its log in WORK; exports
# DBUS_SESSION_BUS_ADDRESS and sets bus_pid. Returns 1 when it does not come up.
start_session_bus() {
  local work=$1
  DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  export DBUS_SESSION_BUS_ADDRESS
  setpriv --pdeathsig TERM "${run_as[@]}" env "${bus_env[@]}" \
    dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
    --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
  bus_pid=$!
  await_output "$work/bus" "$bus_pid" "$work/bus.log"
}

# start_accessibility_bus WORK: the accessibility bus, started at once as a desktop's login does
# (not on the first request for it), on the session bus start_session_bus started; sets
# accessibility_bus_pid. Returns 1 when its socket does not appear.
start_accessibility_bus() {
  local work=$1 socket i
  setpriv --pdeathsig TERM "${run_as[@]}" /usr/libexec/at-spi-bus-launcher \
    --launch-immediately >"$work/accessibility-bus.log" 2>&1 &
  accessibility_bus_pid=$!
  for ((i = 0; i < 100; i++)); do
    for socket in "$XDG_RUNTIME_DIR"/at-spi/bus*; do
      [ -S "$socket" ] && return 0
    done
    kill -0 "$accessibility_bus_pid" 2>/dev/null || break
    sleep 0.1
  done
  tail -n 5 "$work/accessibility-bus.log" >&2
  return 1
}

# stop_session_buses: ends what the two above started, the accessibility bus's own daemon
# included, and waits for them to go.
stop_session_buses() {
  local pid
  if [ -n "$accessibility_bus_pid" ]; then
    pkill -TERM -P "$accessibility_bus_pid" 2>/dev/null || true
  fi
  for pid in "$accessibility_bus_pid" "$bus_pid"; do
    [ -n "$pid" ] || continue
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  accessibility_bus_pid="" bus_pid=""
}
