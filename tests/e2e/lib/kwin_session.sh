# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2154 # work, helper and the checks' bookkeeping come from harness.sh
# shellcheck disable=SC2016 # awk's fields, in single quotes
# Sourced by harness.sh: the window system of the KWin runs. A private KWin on Wayland on its
# virtual backend, with a session bus of its own and Breeze frames round the windows, as in a
# Plasma session. The helper (kwin_input) is the pointer and keyboard, through KWin's fake input
# protocol, and the eyes, through KWin's screenshot service; what KWin knows of its windows is
# read with small KWin scripts loaded over the bus, which print into KWin's log.
#
# KWin's screenshot service is an effect that needs OpenGL compositing. Where KWin cannot have
# it (KWin 6 on a machine without a render node), KWin is started again nested in a private
# Xvfb, whose one window is KWin's output: the pictures are then that output as the X server has
# it, read with ImageMagick's import. KWin itself says which of the two it can do.
#
# Places that window_facts prints are the screen's device pixels, as are the points that at,
# click, wheel and drag take inside a window, and the places window_move takes; sizes are in
# pixels at scale 1, as the program lays it out. KWin itself lays the screen out in logical
# pixels, which the pointer is moved in.
#
# KWin runs as the caller, root included: unlike sway it does not refuse root, and the program
# then runs as on X11, straight from the build tree. Debian's binary carries a file capability
# that a container's root may not be granted ("Operation not permitted"); a plain copy of it,
# without the capability, runs. No XWayland: KWin 5.27 would start it at once rather than for
# the first X client, so the runs leave DISPLAY unset and the program has only Wayland.

# shellcheck source-path=SCRIPTDIR source=../../../scripts/lib/session-bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/session-bus.sh"
# shellcheck source-path=SCRIPTDIR source=wayland_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/wayland_common.sh"

# shellcheck disable=SC2034 # read by harness.sh
window_system_tools=(kwin_wayland dbus-daemon dbus-send convert Xvfb xauth import)
# shellcheck disable=SC2034 # read by the sourcing scripts
has_keyboard=1

kwin_pid="" input_pid="" kwin_log="" query_count=0
# The nested KWin's X server, when the pictures come from it: its process, display and cookie.
shot_xvfb_pid="" shot_display="" shot_auth=""
# The screen in logical pixels, and its scale.
screen_w=1280 screen_h=1024 screen_scale=1

window_system_stop() {
  if [ -n "$input_pid" ]; then
    kill -TERM "$input_pid" 2>/dev/null
    wait "$input_pid" 2>/dev/null
  fi
  if [ -n "$kwin_pid" ]; then
    kill -TERM "$kwin_pid" 2>/dev/null
    wait "$kwin_pid" 2>/dev/null
  fi
  input_pid="" kwin_pid=""
  stop_shot_display
  stop_session_buses
}

stop_shot_display() {
  if [ -n "$shot_xvfb_pid" ]; then
    kill -TERM "$shot_xvfb_pid" 2>/dev/null
    wait "$shot_xvfb_pid" 2>/dev/null
  fi
  shot_xvfb_pid="" shot_display=""
}

# start_shot_display SIZE: a private Xvfb of SIZE device pixels for a nested KWin, which only the
# holders of its cookie may use; sets shot_display. Returns 1 when it does not come up.
start_shot_display() {
  local dir="$work/kwin-x11" cookie i
  mkdir -p "$dir"
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  : >"$dir/server.auth"
  xauth -q -f "$dir/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  rm -f "$dir/display"
  setpriv --pdeathsig TERM Xvfb -displayfd 3 -auth "$dir/server.auth" -noreset \
    -screen 0 "${1}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  shot_xvfb_pid=$!
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    grep -qx '[0-9][0-9]*' "$dir/display" 2>/dev/null && break
    kill -0 "$shot_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -qx '[0-9][0-9]*' "$dir/display" 2>/dev/null || return 1
  shot_display=":$(<"$dir/display")" shot_auth="$dir/client.auth"
  : >"$shot_auth"
  xauth -q -f "$shot_auth" add "$shot_display" MIT-MAGIC-COOKIE-1 "$cookie"
}

# start_kwin SCALE [nested]: KWin on its virtual backend, or nested in the private Xvfb; returns
# 1 when it does not take scripts on the bus.
start_kwin() {
  local backend=(--virtual) i
  if [ -n "${2:-}" ]; then
    backend=(--x11-display "$shot_display")
    # Nested, KWin takes the scale only from its output settings, the output being named after
    # the backend.
    cat >"$config/kwinoutputconfig.json" <<JSON
[{"name": "outputs", "data": [{"connectorName": "X11-0", "scale": $1, "transform": "Normal",
  "mode": {"width": $(dev_size w), "height": $(dev_size h), "refreshRate": 60000}}]},
 {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true, "outputIndex": 0,
  "position": {"x": 0, "y": 0}, "priority": 0}]}]}]
JSON
  fi
  # KWin takes the screen's size in logical pixels, on either backend.
  env XDG_CONFIG_HOME="$config" XDG_CACHE_HOME="$work/kwin-cache" \
    XDG_DATA_HOME="$work/kwin-data" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 ${2:+DISPLAY="$shot_display" XAUTHORITY="$shot_auth"} \
    setpriv --pdeathsig TERM "$work/bin/kwin_wayland" "${backend[@]}" --width "$screen_w" \
    --height "$screen_h" --scale "$1" --socket "$WAYLAND_DISPLAY" --no-lockscreen \
    --no-global-shortcuts --no-kactivities >>"$kwin_log" 2>&1 &
  kwin_pid=$!
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && kwin_query '' && return 0
    kill -0 "$kwin_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  kwin_query ''
}

# dev_size w|h: the screen's width or height in device pixels.
dev_size() { if [ "$1" = w ]; then echo "${screen_size%x*}"; else echo "${screen_size#*x}"; fi; }

# screenshots_served: whether KWin can serve screenshots itself. Its screenshot effect needs
# OpenGL compositing; KWin says whether it could load it, and once it could, the service comes.
screenshots_served() {
  local answer i
  answer=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Effects \
    org.kde.kwin.Effects.isEffectSupported string:screenshot 2>/dev/null) || return 1
  [ "${answer##* }" = true ] || return 1
  for ((i = 0; i < WAIT_TENTHS; i++)); do
    dbus-send --session --print-reply --dest=org.kde.KWin /org/kde/KWin/ScreenShot2 \
      org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null | grep -q ScreenShot2 && return 0
    sleep 0.1
  done
  return 1
}

# e2e_display [SIZE] [SCALE]: starts KWin with one screen of SIZE device pixels (default
# 1280x1024) at SCALE (default 1; 1.25 and 1.5 too) and plugs in the helper; or fails and ends
# the script. Exports WAYLAND_DISPLAY and the session bus. A second call starts a new session.
e2e_display() {
  local size=${1:-1280x1024} scale=${2:-1} i
  config="$work/kwin-config"
  [ -z "$kwin_pid" ] || window_system_stop
  screen_scale=$scale screen_size=$size
  mkdir -p "$work/protocol"
  program_runner=(setpriv --pdeathsig TERM bash -c "$PROTOCOL_SPLIT" "$work/protocol")
  screen_w=$(awk -v p="${size%x*}" -v s="$scale" 'BEGIN { printf "%d", p / s }')
  screen_h=$(awk -v p="${size#*x}" -v s="$scale" 'BEGIN { printf "%d", p / s }')
  # A configuration of its own, so that nothing of the machine's changes the frames or the
  # placement, and without animations, which a screenshot would catch half-way; its caches and
  # data in the work folder too, out of the user's home.
  mkdir -p "$config" "$work/bin" "$work/kwin-cache" "$work/kwin-data"
  cat >"$config/kwinrc" <<CONF
[Windows]
Placement=Centered
FocusPolicy=ClickToFocus
BorderSnapZone=0
WindowSnapZone=0
CenterSnapZone=0

[org.kde.kdecoration2]
library=org.kde.breeze
theme=Breeze
ButtonsOnLeft=M
ButtonsOnRight=IAX
CONF
  printf '[KDE]\nAnimationDurationFactor=0\n' >"$config/kdeglobals"
  # The minimise control is found where Breeze draws it: KWin 5's plugin, or KWin 6's.
  if ! compgen -G "/usr/lib/*/qt5/plugins/org.kde.kdecoration2/breezedecoration.so" >/dev/null &&
    ! compgen -G "/usr/lib/*/qt6/plugins/org.kde.kdecoration3/org.kde.breeze.so" >/dev/null; then
    fail "Breeze frames are installed (kwin-style-breeze)"
    finish
  fi
  cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
  if ! start_session_bus "$work"; then
    fail "a session bus starts" "$(cat "$work/bus.log")"
    finish
  fi
  kwin_log="$work/kwin.log"
  export WAYLAND_DISPLAY="kwin-e2e-$$"
  : >"$kwin_log"
  if ! start_kwin "$scale"; then
    fail "KWin starts and takes scripts on the bus" "$(tail -n 5 "$kwin_log")"
    finish
  fi
  if ! screenshots_served; then
    kill -TERM "$kwin_pid" 2>/dev/null
    wait "$kwin_pid" 2>/dev/null
    kwin_pid=""
    for ((i = 0; i < WAIT_TENTHS; i++)); do
      [ -e "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || break
      sleep 0.1
    done
    if ! start_shot_display "$size"; then
      fail "Xvfb starts for a nested KWin" "$(tail -n 5 "$work/kwin-x11/xvfb.log")"
      finish
    fi
    if ! start_kwin "$scale" nested; then
      fail "KWin starts nested in Xvfb and takes scripts on the bus" "$(tail -n 5 "$kwin_log")"
      finish
    fi
  fi
  coproc INPUT { "$helper" 2>"$work/input.err"; }
  # shellcheck disable=SC2153 # set by coproc
  input_pid=$INPUT_PID
  if ! park; then
    fail "a fake pointer plugs into KWin" "$(cat "$work/input.err")"
    finish
  fi
}

# input COMMAND: one command to the helper, answered once KWin has taken it.
input() {
  local reply=""
  echo "$*" >&"${INPUT[1]}" && read -r -t 20 reply <&"${INPUT[0]}"
  [ "$reply" = ok ] || { echo "$*: ${reply:-no answer}" >>"$work/input.err" && return 1; }
}
# pointer COMMAND: the same, by the name the sway runs give it.
pointer() { input "$@"; }

# kwin_query JS: runs the script in KWin and prints what it printed. Each line it prints must
# start with TOKEN (a word of this query's own, by which its lines are told apart in the log).
# KWin answers the call to run a script before the script has run, so its end is waited for in
# the log: a last line of its own, or the error that stopped it.
kwin_query() {
  local token script offset id i out
  query_count=$((query_count + 1))
  token="ZQ$$x$query_count"
  script="$work/query-$query_count.js"
  printf 'var TOKEN = "%s";\n%s\n%s\nprint(TOKEN + " END");\n' "$token" "$KWIN_PRELUDE" "$1" \
    >"$script"
  offset=$(($(stat -c %s "$kwin_log") + 1))
  id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript string:"$script" string:"$token" 2>/dev/null) || return 1
  id=${id##* }
  # KWin 6 puts the script's object under /Scripting, KWin 5 at the top.
  dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
    org.kde.kwin.Script.run >/dev/null 2>&1 ||
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run \
      >/dev/null 2>&1
  for ((i = 0; i < WAIT_TENTHS * 5; i++)); do
    out=$(tail -c +"$offset" "$kwin_log" | grep -a -e "^js: $token " -e "^kwin_scripting: $script:")
    grep -q -e "^js: $token END\$" -e "^kwin_scripting:" <<<"$out" && break
    sleep 0.02
  done
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.unloadScript string:"$token" >/dev/null 2>&1
  rm -f "$script"
  grep -q "^js: $token END\$" <<<"$out" || return 1
  sed -n "/^js: $token END\$/d; s/^js: $token //p" <<<"$out"
  return 0
}

# What the queries share, in the names of the scripting API that this KWin has: KWin 6 calls
# windows what KWin 5 called clients.
readonly KWIN_PRELUDE='
function windows() { return workspace.windowList ? workspace.windowList() : workspace.clientList(); }
function activate(id) {
  windows().forEach(function (c) {
    if (c.internalId.toString() != "{" + id + "}") return;
    if ("activeWindow" in workspace) workspace.activeWindow = c; else workspace.activeClient = c;
  });
}'

# The windows KWin manages, one a line: "ID PID X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_WIDTH
# FRAME_HEIGHT MINIMISED ACTIVE MAXIMIZABLE APP_ID SHELL STACKED TITLE", the inner area's place
# and size in logical pixels, STACKED the window's place from the bottom of the stack. ID is
# KWin's own id of the window, without braces; a window that came through XWayland has an X11
# window id. KWin 6 places windows at fractions of a logical pixel.
readonly KWIN_WINDOWS='
windows().forEach(function (c) {
  if (c.deleted || !(c.normalWindow || c.dialog)) return;
  var b = c.bufferGeometry, f = c.frameGeometry;
  print([TOKEN, c.internalId.toString().replace(/[{}]/g, ""), c.pid, b.x, b.y, b.width,
         b.height, f.x, f.y, f.width, f.height, c.minimized, c.active, c.maximizable,
         c.desktopFileName || c.resourceClass, c.windowId === undefined ? "xdg_shell" : "xwayland",
         c.stackingOrder, c.caption].join(" "));
});'

# kwin_windows [AWK_CONDITION]: the lines above, of the windows that meet the condition.
kwin_windows() { kwin_query "$KWIN_WINDOWS" | awk "${1:-1}"; }

# What runs the program (or a command that starts it) in the session, in the process it starts:
# with its Wayland protocol logged to protocol/PID.wl (which globals KWin offers, which the
# program binds), and its stderr left with what else it writes. The log's lines start with a
# time stamp in brackets, as no line of the program does. Each line is sorted as it comes, for
# the checks that read the log while the program runs: newer mawk holds back what a pipe brings
# until its buffer fills, so the shell reads the lines itself.
# shellcheck disable=SC2016 # expanded by the shell that runs the program
readonly PROTOCOL_SPLIT='exec env WAYLAND_DEBUG=client "$@" 2> >(exec 3>"$0/$$.wl"
  stamp="^\[ *[0-9]+\.[0-9]+\] "
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line =~ $stamp ]]; then printf "%s\n" "$line" >&3; else printf "%s\n" "$line" >&2; fi
  done)'
# bash -c takes the logs' folder as its $0; e2e_display names it once the work folder is made.
# shellcheck disable=SC2034 # read by harness.sh
program_runner=(setpriv --pdeathsig TERM)

# program_windows PID: the ids of the process's shown windows, one a line; a minimised one is not
# shown.
program_windows() { kwin_windows "\$2 == $1 && \$11 == \"false\" { print \$1 }"; }

# shown_windows: the ids of every window on the screen, whoever's.
shown_windows() { kwin_windows '$11 == "false" { print $1 }'; }

# window_facts WINDOW: "X Y WIDTH HEIGHT TITLE" of a window's inner area, the place in device
# pixels.
window_facts() {
  kwin_windows "\$1 == \"$1\"" | awk -v s="$screen_scale" '{ t = $0
    for (i = 1; i <= 16; i++) sub(/^[^ ]+ /, "", t)
    printf "%d %d %d %d %s\n", $3 * s + 0.5, $4 * s + 0.5, $5 + 0.5, $6 + 0.5, t }'
}

# window_shell WINDOW: "APP_ID SHELL", the shell being xdg_shell for a native window and
# xwayland for one that came through XWayland.
window_shell() { kwin_windows "\$1 == \"$1\" { print \$14, \$15 }"; }

# window_state WINDOW: active, inactive or minimised, as KWin has it.
window_state() {
  kwin_windows "\$1 == \"$1\" { print \$11 == \"true\" ? \"minimised\" : \$12 == \"true\" ? \"active\" : \"inactive\" }"
}

# capture WINDOW FILE: what the window's inner area shows now, in device pixels. KWin draws the
# window for the picture whether other windows cover it or not; it is brought to the front and
# made the active one first all the same, as on sway (wayland_session.sh), so that the click
# after a picture of a window reaches that window: a click on another window raises that one
# over it, and the compositor decides which window a request for the front may have, and when.
# Nested, the picture is cut from the screen's, which shows the window as it stands: it must be
# in front, unless Form2 is to be seen not to have brought it. At a fractional scale the window
# is put on the device grid before its first picture (on_grid).
capture() {
  local x y w h
  on_grid "$1"
  [ "$(window_state "$1")" = active ] || kwin_query "activate('$1');" || return 1
  if [ -z "$shot_display" ]; then
    input shoot "$1" "$work/capture.ppm" && convert "$work/capture.ppm" "$2" 2>/dev/null
    return
  fi
  wait_for front_now "$1" || return 1
  read -r x y w h < <(kwin_windows "\$1 == \"$1\"" | awk -v s="$screen_scale" '{
    printf "%d %d %d %d\n", $3 * s + 0.5, $4 * s + 0.5, $5 * s + 0.5, $6 * s + 0.5 }')
  [ -n "${h:-}" ] && screen "$work/capture-screen.png" &&
    convert "$work/capture-screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$2" 2>/dev/null
}

# screen FILE: the whole screen as it shows now, in device pixels.
screen() {
  if [ -n "$shot_display" ]; then
    DISPLAY=$shot_display XAUTHORITY=$shot_auth import -window root "$1" 2>/dev/null
    return
  fi
  input area 0 0 "$screen_w" "$screen_h" "$work/screen.ppm" &&
    convert "$work/screen.ppm" "$1" 2>/dev/null
}

# close_window WINDOW: asks the window to close, as its frame's close box does.
close_window() {
  [ -n "$(kwin_query "windows().forEach(function (c) {
    if (c.internalId.toString() == '{$1}') { c.closeWindow(); print(TOKEN + ' closed'); } });")" ]
}

# window_minimise WINDOW: a click on the minimise button of the window's Breeze frame. Breeze
# puts it left of the maximise button, which it leaves out for a window that cannot be
# maximised, and the close button, each 30 pixels wide, centred on the title bar. The window is
# brought to the front first, so that the click reaches its frame.
window_minimise() {
  local point
  window_front "$1" || return 1
  point=$(kwin_windows "\$1 == \"$1\"" | awk '{
    printf "%d %d", $7 + $9 - 48 - 30 * ($13 == "true"), $8 + ($4 - $8) / 2 }')
  [ -n "$point" ] || return 1
  input move "$point" && input press 1 && input release 1
  park
}

# The parking place: the screen's bottom right corner, off every window.
park() { input move $((screen_w - 10)) $((screen_h - 4)); }

# at WINDOW X Y: moves the pointer to X,Y inside the window, in device pixels: to the middle of
# that pixel, which at a scale other than 1 is where KWin's logical layout puts it.
at() {
  local point
  point=$(kwin_windows "\$1 == \"$1\"" | awk -v s="$screen_scale" -v x="$2" -v y="$3" '{
    printf "%.4f %.4f", $3 + (x + 0.5) / s - 0.5 * (s == 1), $4 + (y + 0.5) / s - 0.5 * (s == 1) }')
  [ -n "$point" ] && input move "$point"
}

# title_bar WINDOW: "X Y" of a point on the window's title bar a quarter of the way along: clear
# of the window menu's button at its left end, a click on which opens that menu, and of the
# controls at its right.
title_bar() {
  kwin_windows "\$1 == \"$1\"" | awk '{ printf "%d %d\n", $7 + $9 / 4, $8 + ($4 - $8) / 2 }'
}

# front_now WINDOW: whether the window is the active one and stands over every other shown one.
front_now() {
  kwin_windows '$11 == "false"' | awk -v id="$1" 'first == "" || $16 > top { top = $16; first = $1 }
    $1 == id { active = $12 } END { exit !(first == id && active == "true") }'
}

# window_front WINDOW: brings the window to the front, as a click on its title bar does, unless
# it is there already; where another window covers that point of the title bar, with KWin's own
# activation, as the task switcher does. Returns 1 when the window does not come.
window_front() {
  local x y
  front_now "$1" && return 0
  read -r x y < <(title_bar "$1")
  [ -n "${y:-}" ] || return 1
  if kwin_windows '$11 == "false"' | awk -v id="$1" -v x="$x" -v y="$y" '$1 == id { own = $16 }
    { fx[NR] = $7; fy[NR] = $8; fw[NR] = $9; fh[NR] = $10; st[NR] = $16 }
    END { for (i = 1; i <= NR; i++) if (st[i] > own && x >= fx[i] && x < fx[i] + fw[i] &&
      y >= fy[i] && y < fy[i] + fh[i]) exit 0; exit 1 }'; then
    kwin_query "activate('$1');" || return 1
  else
    input move "$x" "$y" && input press 1 && input release 1
    park
  fi
  wait_for front_now "$1"
}

# window_move WINDOW X Y: brings the window to the front and drags it by its title bar until its
# inner area's corner stands at X,Y on the screen (device pixels); returns 1 when it does not
# get there.
window_move() {
  local x y dx dy
  window_front "$1" || return 1
  read -r x y < <(title_bar "$1")
  read -r dx dy < <(kwin_windows "\$1 == \"$1\"" | awk -v s="$screen_scale" -v x="$2" -v y="$3" '{
    printf "%.4f %.4f\n", x / s - $3, y / s - $4 }')
  [ -n "${y:-}" ] && [ -n "${dy:-}" ] || return 1
  input move "$x" "$y" && input press 1
  input move "$(awk -v a="$x" -v d="$dx" 'BEGIN { printf "%.4f", a + d / 2 }')" \
    "$(awk -v a="$y" -v d="$dy" 'BEGIN { printf "%.4f", a + d / 2 }')"
  input move "$(awk -v a="$x" -v d="$dx" 'BEGIN { printf "%.4f", a + d }')" \
    "$(awk -v a="$y" -v d="$dy" 'BEGIN { printf "%.4f", a + d }')"
  input release 1
  park
  wait_for at_place "$1" "$2" "$3"
}
at_place() { [ "$(window_facts "$1" | cut -d' ' -f1,2)" = "$2 $3" ]; }

# on_grid WINDOW: at a fractional scale, once for each window, checks that its inner area's
# corner lies on a whole device pixel, dragging it there by its title bar first where it does
# not. KWin places windows at fractions of a device pixel, and its software renderer then
# resamples the program's buffer into that place, dropping a column or a row: the picture would
# not be the program's pixels. A drag moves the window by what the pointer moves, in steps of
# 1/256 of a logical pixel (the protocol's fixed point), so the corner is sought among those
# steps, 16 logical pixels away at least, as a drag must go some way before KWin moves the
# window at all, and toward the screen's middle.
gridded=" "
on_grid() {
  [[ $screen_scale == *.* && $gridded != *" $1 "* ]] || return 0
  gridded+="$1 "
  local title where target what
  read -r _ _ _ _ title < <(window_facts "$1")
  what="${title:-window $1}: its inner area's corner lies on a whole device pixel for its pictures"
  where=$(on_grid_place "$1")
  if [ "${where#exact }" != "$where" ]; then
    pass "$what"
    return 0
  fi
  target=$(kwin_windows "\$1 == \"$1\"" | awk -v s="$screen_scale" -v w="$screen_w" \
    -v h="$screen_h" 'function whole(v) { return v - int(v + 0.5) < 1e-6 && int(v + 0.5) - v < 1e-6 }
    function pick(a, middle, half, k, v, way) {
      way = middle < half ? 1 : -1
      for (k = 16 * 256; k <= 48 * 256; k++)
        if (whole(v = (a + way * k / 256) * s)) return int(v + 0.5)
      return "none"
    }
    { printf "%s %s\n", pick($3, $7 + $9 / 2, w / 2), pick($4, $8 + $10 / 2, h / 2) }')
  if [[ ! $target =~ ^[0-9]+\ [0-9]+$ ]]; then
    fail "$what" "no whole device pixel within reach of the corner at $where"
  elif ! window_move "$1" "${target% *}" "${target#* }"; then
    fail "$what" "a drag by its title bar from $where to $target leaves it at $(on_grid_place "$1")"
  elif where=$(on_grid_place "$1") && [ "$where" = "exact $target" ]; then
    pass "$what"
  else
    fail "$what" "dragged by its title bar to $target, it stands at $where"
  fi
}

# on_grid_place WINDOW: where the window's inner area's corner stands, in device pixels, as
# "exact X Y" when both are whole, else with four decimals.
on_grid_place() {
  kwin_windows "\$1 == \"$1\"" | awk -v s="$screen_scale" '
    function whole(v) { return v - int(v + 0.5) < 1e-6 && int(v + 0.5) - v < 1e-6 }
    { x = $3 * s; y = $4 * s
      if (whole(x) && whole(y)) printf "exact %d %d\n", x + 0.5, y + 0.5
      else printf "%.4f %.4f\n", x, y }'
}

# window_activate WINDOW: gives the window the keyboard, bringing it to the front as
# window_front does where another window has it.
window_activate() {
  [ "$(window_state "$1")" = active ] || window_front "$1"
}

# key WINDOW KEYS: gives the window the keyboard, with a click on its title bar when it is not
# the active one, and presses the key (with modifiers: shift+Tab) there.
key() {
  window_activate "$1" || return 1
  input key "$2"
}

# shift_drag WINDOW X Y DX: a drag along a row, DX pixels from X,Y in three steps, with Shift held
# from before the press until after the release; then parks the pointer.
shift_drag() {
  local win=$1 x=$2 y=$3 dx=$4
  at "$win" "$x" "$y" && input keydown shift && input press 1
  at "$win" $((x + dx / 3)) "$y"
  at "$win" $((x + 2 * dx / 3)) "$y"
  at "$win" $((x + dx)) "$y"
  input release 1
  input keyup shift
  park
}

# xwayland_running: whether an XWayland serves this session; these runs start none.
xwayland_running() {
  local pid
  for pid in $(pgrep -x Xwayland); do
    [ "$(ps -o ppid= -p "$pid" | tr -d ' ')" = "$kwin_pid" ] && return 0
  done
  return 1
}
