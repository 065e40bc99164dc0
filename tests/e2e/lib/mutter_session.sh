# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2154 # work, zumel and the checks' bookkeeping come from harness.sh
# Sourced by harness.sh: the window system of the runs in GNOME's compositor. A private mutter,
# headless with one virtual monitor and no XWayland, on a session bus of its own with PipeWire
# beside it, as a GNOME session has; input and screenshots through mutter's RemoteDesktop and
# ScreenCast services (mutter_driver.py), as a remote desktop client takes them.
#
# Beside what every window system's library offers, the desktop scenario uses:
#   e2e_display [SIZE] [SCALE]  the screen in device pixels (default 1280x1024), at SCALE (1)
#   window_minimise WINDOW      minimises the window with its frame's minimise control
#   window_state WINDOW         prints active, inactive or minimised
#   screen FILE                 the whole screen now, in device pixels
#   window_front WINDOW         brings the window to the front with a click on its title bar
#   window_activate WINDOW      the same, and waits until it has the keyboard
#   window_move WINDOW X Y      drags the window by its title bar until its inner area's corner
#                               stands at X,Y on the screen
#   key WINDOW KEY              gives the window the keyboard and presses KEY (xdotool's names,
#                               modifiers joined by "+"); shift_drag as on X11
# window_facts prints a window's place in the screen's device pixels and its size in pixels at
# scale 1, as the program lays it out; the points that at, click, wheel and drag take inside a
# window are device pixels: mutter lays out the screen by its physical pixels, whatever its scale.
#
# Bare mutter lists its windows to no one. The program's own word says which windows it has:
# each run speaks Wayland with its protocol logged (WAYLAND_DEBUG), split off its stderr into a
# log of its own, which tells each top-level window's title, app id, size with its frame, the
# states mutter gives it (activated or not) and whether it asked to be minimised. Where a window
# stands, and whether it shows, is read off the screen: Qt draws its own frame, as mutter draws
# none, and a frame of the window's size in full is the window (mutter_frames.py). A window
# covered in part keeps the place it was last seen at, as mutter moves no window by itself; one
# that was never seen whole is not shown. Two shown windows of the same size are told apart by
# that place only.
#
# The session is the caller's own, root's when root runs the tests: mutter, PipeWire and
# WirePlumber run as root, unlike sway, and a desktop session belongs to whoever logs in, so
# the program runs straight from the build tree with the caller's rights.

# Qt draws the windows' frames here: mutter offers no server-side frames.
# shellcheck disable=SC2034 # read by desktop_e2e.sh
client_frames=1
# shellcheck disable=SC2034 # read by harness.sh
window_system_tools=(mutter pipewire wireplumber gst-launch-1.0 dbus-daemon dbus-send convert
  compare awk timeout)
# The RemoteDesktop session has a keyboard as well as a pointer.
# shellcheck disable=SC2034 # read by the sourcing scripts
has_keyboard=1

readonly MUTTER_DRIVER=$helper
MUTTER_FRAMES="$(dirname "${BASH_SOURCE[0]}")/../mutter_frames.py"
readonly MUTTER_FRAMES
# Qt's frame round a window's inner area, in pixels at scale 1: its sides, its title bar, and
# the middles of the title bar's minimise and close controls from the frame's right edge.
readonly DECOR_SIDE=3 DECOR_TITLE=30 DECOR_BUTTON_Y=15 DECOR_MINIMISE_X=64 DECOR_CLOSE_X=18
# The frame's colour, which mutter_frames.py looks for.
readonly DECOR_HEX="#EFEFEF"

mutter_pids=()
screen_w="" screen_h="" screen_scale=1 screen_node="" cursor_node=""

# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/session-bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/session-bus.sh"
# shellcheck source-path=SCRIPTDIR source=wayland_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/wayland_common.sh"

window_system_stop() {
  local i
  [ -z "${DRIVER_PID:-}" ] || stop_process "$DRIVER_PID"
  # The compositor first, then what it used; the reverse of their start. mutter may stay busy
  # with its remote desktop session after a TERM for good: it gets a KILL after three seconds.
  for ((i = ${#mutter_pids[@]} - 1; i >= 0; i--)); do
    stop_process "${mutter_pids[i]}"
  done
  mutter_pids=()
  stop_session_buses
  # The runs' protocol logs and the windows' last places go with the other artifacts.
  if [ -n "${E2E_ARTIFACTS:-}" ] && [ -d "$work/protocol" ]; then
    mkdir -p "$E2E_ARTIFACTS" && cp -r "$work/protocol" "$E2E_ARTIFACTS/"
  fi
}

# stop_process PID: ends a process of the session and waits for it.
stop_process() {
  local j
  kill -TERM "$1" 2>/dev/null
  for ((j = 0; j < 30; j++)); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# to_device N: N pixels at scale 1 in device pixels, to the nearest whole one; the scale may be
# fractional, which bash's arithmetic cannot take.
to_device() { awk -v n="$1" -v s="$screen_scale" 'BEGIN { printf "%d", int(n * s + 0.5) }'; }

# e2e_display [SIZE] [SCALE]: starts the session with a screen of SIZE device pixels (default
# 1280x1024) at SCALE (default 1) and parks the pointer once the seat takes its events; or fails
# and ends the script. Exports WAYLAND_DISPLAY; there is no X server.
e2e_display() {
  local size=${1:-1280x1024} scale=${2:-1} what
  mkdir -p "$work/protocol"
  program_runner=(setpriv --pdeathsig TERM bash -c "$PROTOCOL_SPLIT" "$work/protocol")
  if ! start_session_bus "$work"; then
    fail "a session bus starts" "$(cat "$work/bus.log")"
    finish
  fi
  setpriv --pdeathsig TERM pipewire >"$work/pipewire.log" 2>&1 &
  mutter_pids+=($!)
  setpriv --pdeathsig TERM wireplumber >"$work/wireplumber.log" 2>&1 &
  mutter_pids+=($!)
  WAYLAND_DISPLAY=wayland-zumel
  export WAYLAND_DISPLAY
  # mutter lays a monitor out at a fractional scale only with this experimental feature on.
  local -a features=()
  [[ $scale != *.* ]] ||
    features=(env MUTTER_DEBUG_EXPERIMENTAL_FEATURES=scale-monitor-framebuffer)
  setpriv --pdeathsig TERM "${features[@]}" mutter --headless --wayland --no-x11 \
    --wayland-display="$WAYLAND_DISPLAY" --virtual-monitor "$size" >"$work/mutter.log" 2>&1 &
  mutter_pids+=($!)
  if ! wait_for mutter_up; then
    fail "mutter starts headless" "$(tail -n 5 "$work/mutter.log")"
    finish
  fi
  # The driver's ScreenCast needs PipeWire, which WirePlumber sets up.
  local -a driver_scale=()
  [ "$scale" = 1 ] || driver_scale=("$scale")
  coproc DRIVER { "$MUTTER_DRIVER" Meta-0 "${driver_scale[@]}" 2>"$work/driver.log"; }
  what=""
  read -r -t 60 what <&"${DRIVER[0]}"
  if [ "$what" != ok ] || ! driver node || [ -z "$driver_reply" ]; then
    fail "mutter's RemoteDesktop and ScreenCast sessions start${driver_scale:+ at scale $scale}" \
      "$what $(tail -n 3 "$work/driver.log")"
    finish
  fi
  read -r screen_node cursor_node <<<"$driver_reply"
  screen_w=${size%x*} screen_h=${size#*x}
  # The driver set the scale before its sessions: the one the monitor offers nearest the one
  # asked for, to the digit it offers.
  if [ "$scale" != 1 ]; then
    if ! driver current; then
      fail "mutter takes scale $scale" "$driver_reply"
      finish
    fi
    scale=${driver_reply##* }
  fi
  screen_scale=$scale
  if ! wait_for pointer_taken; then
    fail "mutter's seat takes the RemoteDesktop pointer" "the cursor never moved on the screen"
    finish
  fi
  park
}

# mutter_up: whether mutter has its Wayland socket and its services on the bus.
mutter_up() {
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] &&
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop 2>/dev/null |
    grep -q 'boolean true'
}

# pointer_taken: whether the cursor shows where the pointer was sent, on the stream that draws
# it: the seat's virtual pointer comes a moment after the session starts, and takes no events
# before.
pointer_taken() {
  local x=$((screen_w / 2)) y=$((screen_h / 2))
  pointer move "$x" "$y" && frame "$cursor_node" "$work/cursor-1.png" &&
    pointer move $((x + 40)) "$y" && frame "$cursor_node" "$work/cursor-2.png" &&
    ! crops_equal "$work/cursor-1.png" "$work/cursor-2.png" "80x40+$((x - 10))+$((y - 5))"
}

# driver COMMAND...: one command to mutter_driver.py; sets driver_reply to what follows its "ok".
driver_reply=""
driver() {
  local reply=""
  echo "$*" >&"${DRIVER[1]}" && read -r -t 20 reply <&"${DRIVER[0]}"
  driver_reply=${reply#ok}
  driver_reply=${driver_reply# }
  [ "${reply%% *}" = ok ]
}

# pointer COMMAND: a pointer or key command of the driver's.
pointer() { driver "$@"; }

# frame NODE FILE: one frame of a PipeWire stream as PNG, without the stream's alpha channel, as
# an X server's screenshot has none.
frame() {
  timeout 20 gst-launch-1.0 -q pipewiresrc path="$1" num-buffers=1 ! videoconvert ! \
    video/x-raw,format=RGB ! pngenc ! filesink location="$2" >/dev/null 2>&1 && [ -s "$2" ]
}

# screen FILE: the whole screen now.
screen() { frame "$screen_node" "$1"; }

# What runs the program (or a command that starts it) in the session, in the process it starts:
# with its Wayland protocol logged to protocol/PID.wl, and its stderr left with what else it
# writes. The log's lines start with a time stamp in brackets, as no line of the program does.
# mawk reads a pipe a buffer's worth at a time unless told it is interactive (Debian 13's
# waits for the buffer to fill), which would hold the log back for as long as the program
# is quiet; gawk reads lines as they come and knows no such option.
split_awk="awk"
! awk -W version 2>/dev/null | head -n 1 | grep -q '^mawk' || split_awk="awk -W interactive"
# shellcheck disable=SC2016 # expanded by the shell that runs the program
readonly PROTOCOL_SPLIT='exec env WAYLAND_DEBUG=client "$@" 2> >(exec '"$split_awk"' -v file="$0/$$.wl" '\''
  /^\[ *[0-9]+\.[0-9]+\] / { print > file; fflush(file); next }
  { print > "/dev/stderr"; fflush("/dev/stderr") }'\'')'
# bash -c takes the logs' folder as its $0; e2e_display names it once the work folder is made.
# shellcheck disable=SC2034 # read by harness.sh
program_runner=(setpriv --pdeathsig TERM)

# toplevels [PID]: the top-level windows the run PID (every run when none) has now, one a line:
# "ID WIDTH HEIGHT ACTIVATED MINIMISE_ASKED APP_ID TITLE", the size with the frame, in pixels at
# scale 1; ID is PID.N, the run's Nth top-level window. ACTIVATED is 1 when mutter's last
# configure gave the window a state, which for these windows is only ever activated (they are
# never maximised, full screen, resized or tiled); MINIMISE_ASKED is 1 when the window asked to
# be minimised, as its frame's control does, and was not activated since.
toplevels() {
  local log pid runs=${1:-*}
  # shellcheck disable=SC2231 # runs is a pid or a pattern
  for log in "$work"/protocol/$runs.wl; do
    [ -f "$log" ] || continue
    pid=$(basename "$log" .wl)
    # libwayland names objects interface@id up to 1.22 and interface#id from 1.23 on.
    awk -v pid="$pid" '
      function quoted(s) { sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s); return s }
      /-> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
        match($0, /xdg_surface[@#][0-9]+/); s = substr($0, RSTART + 12, RLENGTH - 12)
        match($0, /xdg_toplevel[@#][0-9]+/); t = substr($0, RSTART + 13, RLENGTH - 13)
        id[t] = pid "." (++n); surface[t] = s; toplevel_of[s] = t
        title[t] = ""; app[t] = ""; w[t] = 0; h[t] = 0; active[t] = 0; minimise[t] = 0
        live[t] = 1; next
      }
      /-> xdg_toplevel[@#][0-9]+\.set_title\(/ {
        match($0, /xdg_toplevel[@#][0-9]+/); title[substr($0, RSTART + 13, RLENGTH - 13)] = quoted($0)
        next
      }
      /-> xdg_toplevel[@#][0-9]+\.set_app_id\(/ {
        match($0, /xdg_toplevel[@#][0-9]+/); app[substr($0, RSTART + 13, RLENGTH - 13)] = quoted($0)
        next
      }
      /-> xdg_toplevel[@#][0-9]+\.set_minimized\(/ {
        match($0, /xdg_toplevel[@#][0-9]+/); minimise[substr($0, RSTART + 13, RLENGTH - 13)] = 1; next
      }
      /-> xdg_toplevel[@#][0-9]+\.destroy\(/ {
        match($0, /xdg_toplevel[@#][0-9]+/); live[substr($0, RSTART + 13, RLENGTH - 13)] = 0; next
      }
      /-> xdg_surface[@#][0-9]+\.set_window_geometry\(/ {
        match($0, /xdg_surface[@#][0-9]+/); s = substr($0, RSTART + 12, RLENGTH - 12)
        t = toplevel_of[s]
        if (t != "") { n_a = split($0, a, /[(), ]+/); w[t] = a[n_a - 2]; h[t] = a[n_a - 1] }
        next
      }
      / xdg_toplevel[@#][0-9]+\.configure\(/ && !/->/ {
        match($0, /xdg_toplevel[@#][0-9]+/); t = substr($0, RSTART + 13, RLENGTH - 13)
        a_ = $0; sub(/.*array\[/, "", a_); sub(/\].*/, "", a_)
        active[t] = (a_ + 0 > 0); if (active[t]) minimise[t] = 0; next
      }
      END {
        for (t in live) if (live[t] && w[t] > 0)
          print id[t], w[t], h[t], active[t], minimise[t], (app[t] == "" ? "-" : app[t]), title[t]
      }' "$log"
  done
}

# located ID: prints "X Y W H" of the window's frame on the screen in device pixels, read off a
# new screenshot, or the place it was last seen whole; fails when it was never seen whole or is
# minimised. located_now is 1 when the place is from this screenshot. With located_reuse=1 the
# last call's screenshot is read again: mutter streams a frame only when something on the screen
# changes, so a new one waits for the next repaint (the clock label's, up to a second), and the
# windows of one look are best read off one picture anyway.
located_now=0 located_reuse=0
located() {
  local id=$1 facts w h places place mine
  local -a sizes=()
  facts=$(toplevels "${id%.*}" | awk -v id="$id" '$1 == id')
  [ -n "$facts" ] || return 1
  read -r _ w h _ _ _ <<<"$facts"
  # At a fractional scale a frame starts and ends part of the way into device pixels, which show
  # blends: the frame is looked for a pixel either side of its size.
  read -r -a sizes < <(awk -v w="$w" -v h="$h" -v s="$screen_scale" 'BEGIN {
    d = (s == int(s)) ? 0 : 1
    for (i = int(w * s) - d; i <= int(w * s) + d; i++)
      for (j = int(h * s) - d; j <= int(h * s) + d; j++) printf "%dx%d ", i, j }')
  w=$(to_device "$w") h=$(to_device "$h")
  located_now=0
  if { [ "$located_reuse" = 1 ] && [ -s "$work/locate.mask" ]; } ||
    { rm -f "$work/locate.mask" && screen "$work/locate.png" &&
      convert "$work/locate.png" -alpha off -fill black +opaque "$DECOR_HEX" -fill white \
        -opaque "$DECOR_HEX" -colorspace gray -depth 8 "gray:$work/locate.mask"; } &&
    places=$("$MUTTER_FRAMES" "$work/locate.mask" "$screen_w" "$screen_h" "$screen_scale" \
      "${sizes[@]}"); then
    mine=""
    [ -f "$work/protocol/$id.place" ] && mine=$(<"$work/protocol/$id.place")
    # The place it had, where that still shows a frame; else the first place found that no
    # other window the program has now was last seen at.
    place=""
    if [ -n "$mine" ] && grep -qx "[0-9]* [0-9]* $mine" <<<"$places"; then
      place="$w $h $mine"
    else
      local -a others=()
      local other
      for other in $(toplevels | awk -v id="$id" '$1 != id { print $1 }'); do
        [ -f "$work/protocol/$other.place" ] && others+=("$work/protocol/$other.place")
      done
      while read -r place; do
        [ -n "$place" ] || continue
        if [ ${#others[@]} -eq 0 ] || ! grep -qx "${place#* * }" "${others[@]}"; then break; fi
        place=""
      done <<<"$places"
    fi
    if [ -n "$place" ]; then
      echo "${place#* * }" >"$work/protocol/$id.place"
      located_now=1
    fi
  fi
  [ "$(window_state_of "$facts" "$located_now")" != minimised ] || return 1
  [ -f "$work/protocol/$id.place" ] || return 1
  echo "$(<"$work/protocol/$id.place") $w $h"
}

# window_state_of FACTS SEEN: the state of a window (a line of toplevels) that shows whole on the
# screen now (SEEN 1) or not (0).
window_state_of() {
  local active minimise
  read -r _ _ _ active minimise _ <<<"$1"
  if [ "$minimise" = 1 ] && [ "$2" = 0 ]; then
    echo minimised
  elif [ "$active" = 1 ]; then
    echo active
  else
    echo inactive
  fi
}

# window_state WINDOW: active, inactive or minimised: minimised when it asked to be and shows
# nowhere on the screen; active when mutter's last word to it said so.
window_state() {
  local facts
  facts=$(toplevels "${1%.*}" | awk -v id="$1" '$1 == id')
  [ -n "$facts" ] || return 1
  located "$1" >/dev/null
  window_state_of "$facts" "$located_now"
}

# program_windows PID: the ids of the process's shown top-level windows, one a line.
program_windows() {
  local id reuse=0
  for id in $(toplevels "$1" | awk '{ print $1 }'); do
    located_reuse=$reuse located "$id" >/dev/null && echo "$id"
    reuse=1
  done
}

# shown_windows: the ids of every window on the screen, whoever's.
shown_windows() {
  local id reuse=0
  for id in $(toplevels | awk '{ print $1 }'); do
    located_reuse=$reuse located "$id" >/dev/null && echo "$id"
    reuse=1
  done
}

# window_facts WINDOW: "X Y WIDTH HEIGHT TITLE" of a window's inner area: the place in device
# pixels, the size in pixels at scale 1, as the program lays it out.
window_facts() {
  local x y w h title
  read -r x y _ < <(located "$1") || return 1
  # The size as the program gave it, which the screen shows only to the nearest device pixel.
  read -r w h title < <(toplevels "${1%.*}" | awk -v id="$1" '$1 == id {
    w = $2; h = $3; $1 = $2 = $3 = $4 = $5 = $6 = ""; sub(/^ +/, ""); print w, h, $0 }')
  echo "$((x + $(to_device "$DECOR_SIDE"))) $((y + $(to_device "$DECOR_TITLE")))" \
    "$((w - 2 * DECOR_SIDE)) $((h - DECOR_TITLE - DECOR_SIDE)) $title"
}

# window_shell WINDOW: "APP_ID SHELL": every window of this session is the program's own
# xdg_shell top level, as it says in its protocol log; mutter here has no XWayland.
window_shell() {
  toplevels "${1%.*}" | awk -v id="$1" '$1 == id { print $6, "xdg_shell" }'
}

# inner WINDOW: "X Y W H" of the window's inner area in device pixels.
inner() {
  local x y w h
  read -r x y w h _ < <(window_facts "$1") || return 1
  echo "$x $y $(to_device "$w") $(to_device "$h")"
}

# covered WINDOW: whether the window does not show whole, or another window stands in front of
# part of it. Of two windows that overlap and show whole, one lies inside the other's inner
# area, and the one inside is in front: behind, it would not show at all.
covered() {
  local x y w h ox oy ow oh other
  if ! located "$1" >"$work/located.txt" || [ "$located_now" != 1 ]; then return 0; fi
  read -r x y w h <"$work/located.txt"
  for other in $(toplevels | awk -v id="$1" '$1 != id { print $1 }'); do
    if ! located_reuse=1 located "$other" >"$work/located.txt" || [ "$located_now" != 1 ]; then
      continue
    fi
    read -r ox oy ow oh <"$work/located.txt"
    ((ox < x + w && x < ox + ow && oy < y + h && y < oy + oh)) || continue
    ((ox <= x && oy <= y && x + w <= ox + ow && y + h <= oy + oh)) || return 0
  done
  return 1
}

# window_front WINDOW: brings the window to the front, as a click on its title bar does, unless
# no other window covers it; returns 1 when it does not come out whole.
last_front=0
window_front() {
  local x y w h tx
  covered "$1" || return 0
  read -r x y w h < <(located "$1") || return 1
  # Not two clicks so soon that the title bar takes them for a double click, which maximises.
  while ((SECONDS - last_front < 2)); do sleep 0.2; done
  # Left of the title, right of the icon: the other window lies over the frame's middle or one
  # of its sides, not over both ends of the title bar at once, so try either end.
  for tx in $((x + $(to_device 40))) $((x + w - $(to_device 100))); do
    pointer move "$tx" $((y + $(to_device "$DECOR_BUTTON_Y"))) && pointer press 1 &&
      pointer release 1
    last_front=$SECONDS
    park
    wait_for front_now "$1" && return 0
  done
  return 1
}

# front_now WINDOW: whether the window shows whole, with no other window over it.
front_now() { ! covered "$1"; }

# capture WINDOW FILE: what the window's inner area shows now. The screen is read, so the window
# is brought to the front first, as on sway.
capture() {
  local x y w h
  window_front "$1" || return 1
  read -r x y w h < <(inner "$1") || return 1
  screen "$work/capture.png" && convert "$work/capture.png" -crop "${w}x$h+$x+$y" +repage "$2"
}

# frame_control WINDOW FROM_RIGHT: clicks the title bar's control whose middle lies FROM_RIGHT
# pixels (at scale 1) left of the frame's right edge, the window brought to the front first.
frame_control() {
  local x y w h
  window_front "$1" || return 1
  read -r x y w h < <(located "$1") || return 1
  pointer move $((x + w - $(to_device "$2"))) $((y + $(to_device "$DECOR_BUTTON_Y"))) &&
    pointer press 1 && pointer release 1
  park
}

# close_window WINDOW: asks the window to close with its frame's close box.
close_window() { frame_control "$1" "$DECOR_CLOSE_X"; }

# window_minimise WINDOW: minimises the window with its frame's minimise control.
window_minimise() { frame_control "$1" "$DECOR_MINIMISE_X"; }

# window_move WINDOW X Y: drags the window by its title bar so that its inner area's corner
# stands at X,Y (device pixels); returns 1 when it does not end there. A loaded mutter may take
# the release before the motion that came first and leave the window part of the way: the drag
# is then made again from where the window stands, up to three times.
window_move() {
  local x y w h gx gy dx dy attempt
  for attempt in 1 2 3; do
    read -r x y w h < <(located "$1") || return 1
    gx=$((x + $(to_device 40))) gy=$((y + $(to_device "$DECOR_BUTTON_Y")))
    dx=$(($2 - x - $(to_device "$DECOR_SIDE"))) dy=$(($3 - y - $(to_device "$DECOR_TITLE")))
    pointer move "$gx" "$gy" && pointer press 1 &&
      pointer move $((gx + dx / 2)) $((gy + dy / 2)) && pointer move $((gx + dx)) $((gy + dy)) &&
      pointer release 1
    park
    rm -f "$work/protocol/$1.place"
    wait_for moved_to "$1" "$2" "$3" && return 0
  done
  return 1
}

# moved_to WINDOW X Y: whether the window's inner area's corner shows at X,Y.
moved_to() {
  local x y
  read -r x y _ < <(inner "$1") && [ "$x $y" = "$2 $3" ]
}

park() { pointer move $((screen_w - 10)) $((screen_h - 4)); }

# at WINDOW X Y: moves the pointer to X,Y inside the window's inner area.
at() {
  local x y
  read -r x y _ < <(inner "$1") || return 1
  pointer move $((x + $2)) $((y + $3))
}

# keysym NAME: the X keysym of a key's name as xdotool takes it.
keysym() {
  case ${1,,} in
    space) echo 0x20 ;;
    tab) echo 0xff09 ;;
    return) echo 0xff0d ;;
    escape) echo 0xff1b ;;
    home) echo 0xff50 ;;
    left) echo 0xff51 ;;
    up) echo 0xff52 ;;
    right) echo 0xff53 ;;
    down) echo 0xff54 ;;
    page_up | prior) echo 0xff55 ;;
    page_down | next) echo 0xff56 ;;
    end) echo 0xff57 ;;
    shift) echo 0xffe1 ;;
    ctrl | control) echo 0xffe3 ;;
    alt) echo 0xffe9 ;;
    ?) printf '0x%x\n' "'$1" ;;
    *) return 1 ;;
  esac
}

# window_activate WINDOW: gives the window the keyboard, with a click on its title bar where
# another window has it.
window_activate() {
  local x y w h
  window_front "$1" || return 1
  [ "$(window_state "$1")" = active ] && return 0
  while ((SECONDS - last_front < 2)); do sleep 0.2; done
  read -r x y w h < <(located "$1") || return 1
  pointer move $((x + $(to_device 40))) $((y + $(to_device "$DECOR_BUTTON_Y"))) &&
    pointer press 1 && pointer release 1
  last_front=$SECONDS
  park
  wait_for active_now "$1"
}

active_now() { [ "$(window_state "$1")" = active ]; }

# key WINDOW KEY: gives the window the keyboard and presses KEY there, modifiers joined by "+"
# (shift+Tab).
key() {
  local -a names=() syms=()
  local name sym
  window_activate "$1" || return 1
  IFS=+ read -r -a names <<<"$2"
  for name in "${names[@]}"; do
    sym=$(keysym "$name") || return 1
    syms+=("$sym")
  done
  local log="$work/protocol/${1%.*}.wl" before
  before=$(keys_heard "$log")
  press_keys "${syms[@]}" || return 1
  # The seat's keyboard drops the first events it is sent, as its pointer does; the run's own log
  # tells whether the keys reached it.
  wait_for keys_heard_since "$log" $((before + 2 * ${#syms[@]})) && return 0
  press_keys "${syms[@]}" && wait_for keys_heard_since "$log" $((before + 2 * ${#syms[@]}))
}

# press_keys KEYSYM...: presses the keys in turn and lets them go in the reverse order.
press_keys() {
  local i syms=("$@")
  for ((i = 0; i < ${#syms[@]}; i++)); do pointer keydown "${syms[i]}" || return 1; done
  for ((i = ${#syms[@]} - 1; i >= 0; i--)); do pointer keyup "${syms[i]}" || return 1; done
}

# keys_heard LOG: how many key presses and releases the run's protocol log shows.
keys_heard() { grep -cE ' wl_keyboard[@#][0-9]+\.key\(' "$1"; }
keys_heard_since() { (($(keys_heard "$1") >= $2)); }

# shift_drag WINDOW X Y DX: a drag along a row, DX pixels from X,Y in three steps, with Shift held
# from before the press until after the release; then parks the pointer.
shift_drag() {
  local win=$1 x=$2 y=$3 dx=$4 shift_sym
  shift_sym=$(keysym shift)
  at "$win" "$x" "$y" && pointer keydown "$shift_sym" && pointer press 1
  at "$win" $((x + dx / 3)) "$y"
  at "$win" $((x + 2 * dx / 3)) "$y"
  at "$win" $((x + dx)) "$y"
  pointer release 1
  pointer keyup "$shift_sym"
  park
}
