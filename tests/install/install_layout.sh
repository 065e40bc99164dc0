#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Installs the build into a fresh prefix and checks what landed: exactly the files listed in
# installed_files.txt, the desktop entry and the icon valid and naming each other. Then runs the
# installed program in a private X server: its window must match the entry, carry the icon, and
# end cleanly on close.
#
#   install_layout.sh CMAKE BUILD_DIR APP_ID PATH/TO/send_close
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
set -uo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 CMAKE BUILD_DIR APP_ID PATH/TO/send_close" >&2
  exit 2
fi
readonly cmake=$1 build=$2 app_id=$3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/zumel-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT

# shellcheck source-path=SCRIPTDIR source=../e2e/lib/harness.sh
source "$(dirname "$0")/../e2e/lib/harness.sh" "$prefix/bin/zumel" "$4"
e2e_begin desktop-file-validate xmllint readelf Xvfb xauth xdotool xprop setpriv awk
trap 'cleanup; rm -rf "$prefix"' EXIT

readonly program=bin/zumel
readonly entry=share/applications/$app_id.desktop
readonly icon_dir=share/icons/hicolor/scalable/apps

# ---------------------------------------------------------------------------------------------
# What lands where.

if "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  pass "cmake --install into a fresh prefix succeeds"
else
  fail "cmake --install into a fresh prefix succeeds" "$(tail -n 5 "$work/install.log")"
  finish
fi

# No library, header, test or benchmark may come along with the listed files.
expected=$(sort "$(dirname "$0")/installed_files.txt")
got=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
judge "exactly the listed files are installed" \
  "$(diff <(echo "$expected") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"
[ -f "$prefix/$entry" ] || finish

if [ -x "$prefix/$program" ]; then pass "the program is executable"; else fail "the program is executable"; fi

# The installed program must not find anything through the build tree.
search_path=$(readelf -d "$prefix/$program" 2>&1 | grep -E 'R(UN)?PATH')
if grep -qF "$build" <<<"$search_path"; then
  fail "the installed program's library search path leaves the build tree out" "$search_path"
else
  pass "the installed program's library search path leaves the build tree out"
fi

# ---------------------------------------------------------------------------------------------
# The desktop entry.

# Hints and warnings are reported too, with status 0; a clean entry gets no word at all.
report=$(desktop-file-validate "$prefix/$entry" 2>&1)
status=$?
if [ $status -eq 0 ] && [ -z "$report" ]; then
  pass "desktop-file-validate has nothing to report"
else
  fail "desktop-file-validate has nothing to report" "status $status: $report"
fi

# entry_key KEY: the key's value in the [Desktop Entry] group.
entry_key() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$prefix/$entry"
}

name=$(entry_key Name)
if [ "$name" = Zumel ]; then pass "Name is Zumel"; else fail "Name is Zumel" "got \"$name\""; fi

# Launchers run Exec through PATH; the program reads no arguments, so none may be passed.
exec_line=$(entry_key Exec)
resolved=$(PATH="$prefix/bin" command -v -- "$exec_line")
if [ "$resolved" = "$prefix/$program" ]; then
  pass "Exec runs the installed program with no arguments"
else
  fail "Exec runs the installed program with no arguments" "Exec=$exec_line"
fi

# An icon theme looks the icon up by name in the hicolor theme's folders.
icon_name=$(entry_key Icon)
if [ "$icon_name" = "$app_id" ] && [ -f "$prefix/$icon_dir/$icon_name.svg" ]; then
  pass "Icon names the installed icon by the entry's id"
else
  fail "Icon names the installed icon by the entry's id" "Icon=$icon_name"
fi

# ---------------------------------------------------------------------------------------------
# The icon.

icon_file=$prefix/$icon_dir/$app_id.svg
if report=$(xmllint --noout "$icon_file" 2>&1); then
  pass "the icon is well-formed XML"
else
  fail "the icon is well-formed XML" "$report"
fi
root=$(xmllint --xpath 'concat(namespace-uri(/*), " ", local-name(/*))' "$icon_file" 2>&1)
if [ "$root" = "http://www.w3.org/2000/svg svg" ]; then
  pass "the icon is an SVG document"
else
  fail "the icon is an SVG document" "root element: $root"
fi
read -r _ _ view_w view_h < <(xmllint --xpath 'string(/*/@viewBox)' "$icon_file" 2>/dev/null)
if [ -n "${view_w:-}" ] && [ "$view_w" = "${view_h:-}" ]; then
  pass "the icon's view box is square"
else
  fail "the icon's view box is square" "viewBox: ${view_w:-?} x ${view_h:-?}"
fi

# ---------------------------------------------------------------------------------------------
# The installed program on a display.

e2e_display
open_window "installed program: " run
if [ -n "$opened" ]; then
  title=$(xdotool getwindowname "$opened")
  if [ "$title" = "$name" ]; then
    pass "installed program: the window's title is the entry's Name"
  else
    fail "installed program: the window's title is the entry's Name" "got \"$title\""
  fi

  # On X11 a task bar matches a window to the entry by the class half of WM_CLASS.
  wm_class=$(xprop -id "$opened" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
  startup_class=$(entry_key StartupWMClass)
  if [ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ]; then
    pass "installed program: WM_CLASS is the entry's StartupWMClass"
  else
    fail "installed program: WM_CLASS is the entry's StartupWMClass" \
      "WM_CLASS class \"$wm_class\", StartupWMClass \"$startup_class\""
  fi

  # Qt hands the window system an icon only when the embedded one draws.
  icons=$(xprop -id "$opened" _NET_WM_ICON | grep -c 'Icon (')
  if [ "$icons" -gt 0 ]; then
    pass "installed program: the window carries an icon"
  else
    fail "installed program: the window carries an icon" "$(xprop -id "$opened" _NET_WM_ICON)"
  fi

  if close_window "$opened"; then
    expect_exit "installed program: ends with status 0 when its window is closed" run
  else
    fail "installed program: ends with status 0 when its window is closed" "send_close failed"
  fi
fi
expect_quiet "installed program: nothing on stderr" run

finish
