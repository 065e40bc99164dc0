#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Makes the Debian package from the build and checks it the way the archive's tools would: its
# control fields and dependencies, exactly the intended files, no lintian error or warning, a
# hardened program, and a desktop entry, AppStream metadata, manual page and changelog that their
# own validators pass.
#
#   package_check.sh CPACK BUILD_DIR VERSION HOMEPAGE MAINTAINER
#
# Prints PASS or FAIL per check and "N passed, N failed" at the end; exits 1 when anything failed.
set -uo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 CPACK BUILD_DIR VERSION HOMEPAGE MAINTAINER" >&2
  exit 2
fi
readonly cpack=$1 build=$2 version=$3 homepage=$4 maintainer=$5
here=$(dirname "$0")

# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/checks.sh
source "$here/../../scripts/lib/checks.sh"
require_tools dpkg dpkg-deb dpkg-parsechangelog lintian hardening-check desktop-file-validate \
  appstreamcli xmllint man gcc readelf
work=$(mktemp -d "${TMPDIR:-/tmp}/zumel-package.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------------------------------------
# The package and its control fields.

arch=$(dpkg --print-architecture)
readonly deb=$work/zumel_${version}_$arch.deb
if "$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 &&
  [ -f "$deb" ]; then
  pass "cpack makes ${deb##*/}"
else
  fail "cpack makes ${deb##*/}" "$(tail -n 5 "$work/cpack.log")"
  finish
fi

field() { dpkg-deb -f "$deb" "$1"; }
faults=""
for expected in "Package zumel" "Version $version" "Section graphics" "Priority optional" \
  "Homepage $homepage" "Maintainer $maintainer"; do
  name=${expected%% *}
  value=$(field "$name")
  [ "$value" = "${expected#* }" ] || faults+="$name is \"$value\"; "
done
judge "the control fields name the package, version, section, homepage and maintainer" "$faults"

# Depends: the libraries dpkg-shlibdeps found, and what the program loads without linking it.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
# The Qt library by the name this release gives it (Debian 13's carry a t64 suffix).
qt_widgets=$(dpkg-query -S '*/libQt6Widgets.so.6' 2>/dev/null | sed -n '1s/:.*//p')
faults=""
for package in libc6 "${qt_widgets:-libqt6widgets6}" qt6-qpa-plugins qt6-wayland \
  fonts-ipafont-gothic fonts-dejavu-core; do
  grep -qx "$package" <<<"$depends" || faults+="$package; "
done
judge "Depends has the linked libraries, both platform plugins and the fonts" \
  "${faults:+missing: $faults}"

# ---------------------------------------------------------------------------------------------
# What it holds: the listed files, the folders that lead to them, and nothing else.

listing=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sed 's|^\./usr/||' | sort)
judge "exactly the listed files are packaged under /usr" \
  "$(diff <(sort "$here/../install/installed_files.txt") <(echo "$files") | grep '^[<>]' |
    tr '\n' ' ')"
folders=$(awk '$1 ~ /^d/ { print $6 }' <<<"$listing" | sed 's|^\./||; s|/$||' | sort)
leading=$(while read -r f; do
  f=usr/$f
  while f=$(dirname "$f") && [ "$f" != . ]; do echo "$f"; done
done <<<"$files" | sort -u)
judge "every packaged folder leads to a packaged file" \
  "$(comm -23 <(echo "$folders") <(echo "$leading") | tr '\n' ' ')"
judge "everything belongs to root, the program is 755 and every other file 644" \
  "$(awk '$2 != "root/root" ||
          ($1 ~ /^-/ && $1 != ($6 == "./usr/bin/zumel" ? "-rwxr-xr-x" : "-rw-r--r--")) ||
          ($1 ~ /^d/ && $1 != "drwxr-xr-x") { print $1, $2, $6 }' <<<"$listing")"

readonly root=$work/root
dpkg-deb --extract "$deb" "$root"

# ---------------------------------------------------------------------------------------------
# The package checker. Warnings that stay would be explained by an override in the package.

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
status=$?
report=$(grep -v '^running with root privileges' "$work/lintian.log")
if [ $status -eq 0 ] && ! grep -q '^[EW]:' <<<"$report"; then
  pass "lintian reports no error and no warning"
else
  fail "lintian reports no error and no warning" "status $status: $report"
fi

# ---------------------------------------------------------------------------------------------
# The hardened program.

checked=$(hardening-check "$root/usr/bin/zumel" 2>&1)
verdict() { sed -n "s/^ $1: //p" <<<"$checked"; }
faults=""
for item in "Position Independent Executable" "Stack protected" "Read-only relocations" \
  "Immediate binding"; do
  [ "$(verdict "$item")" = yes ] || faults+="$item: $(verdict "$item"); "
done
# Probing code appears only in a function whose frame could step over the guard page; when no
# function has one, the report says unknown however the program was built.
case $(verdict "Stack clash protection") in
  yes | "unknown, no -fstack-clash-protection instructions found") ;;
  *) faults+="Stack clash protection: $(verdict "Stack clash protection"); " ;;
esac
# A program can carry the control-flow mark only when every object linked into it does, the C
# library's start files included; those of Debian 12 carry none.
start_file=$(gcc -print-file-name=Scrt1.o)
if readelf -n "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
  [ "$(verdict "Control flow integrity")" = yes ] ||
    faults+="Control flow integrity: $(verdict "Control flow integrity"); "
fi
judge "hardening-check: PIE, stack protector, full RELRO, immediate binding, stack-clash probes" \
  "$faults"

# What hardening-check cannot see from the program, the build records: every source of the
# installed program is compiled with each hardening flag. Checked calls appear only where an
# object's size is known when compiling; the calls this program makes are all of unknown size.
missing=$(awk -v root="$(cd "$here/../.." && pwd)" '
  /"command":/ { command = $0 }
  /"file":/ {
    if ($0 !~ "\"" root "/(app|toolkit|common|colour_window|scaling_window)/") next
    n = split("-fstack-protector-strong -fstack-clash-protection -fcf-protection " \
              "-D_FORTIFY_SOURCE=2", flags, " ")
    for (i = 1; i <= n; i++) if (index(command, " " flags[i] " ") == 0) print $2, flags[i]
  }' "$build/compile_commands.json")
judge "every source of the program is compiled with every hardening flag" "$missing"

# ---------------------------------------------------------------------------------------------
# The desktop entry, the AppStream metadata, the manual page and the changelog.

report=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1)
judge "desktop-file-validate has nothing to report" "$report"

metainfo=$root/usr/share/metainfo/org.zumel.Zumel.metainfo.xml
# Offline: the homepage and the screenshots are not fetched.
report=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
if [ $status -eq 0 ] && ! grep -q '^[EWI]:' <<<"$report"; then
  pass "appstreamcli validate reports no error, warning or hint"
else
  fail "appstreamcli validate reports no error, warning or hint" "status $status: $report"
fi
launchable=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")
judge "the metadata launches the packaged desktop entry" \
  "$([ -f "$root/usr/share/applications/$launchable" ] || echo "\"$launchable\" is not packaged")"
newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
judge "the metadata's newest release is the package's version" \
  "$([ "$newest" = "$version" ] || echo "newest release \"$newest\"")"

manual=$root/usr/share/man/man1/zumel.1.gz
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>"$work/man.err")
judge "man renders the manual page without a warning" "$(cat "$work/man.err")"
# The FILES section names installed files; each of them must be in the package.
named=$(sed -n '/^FILES/,/^[A-Z]/p' <<<"$page" | grep -o '/usr/[^ ]*')
judge "every file the manual page names is packaged" \
  "$(for f in $named; do [ -e "$root$f" ] || echo "$f"; done | tr '\n' ' ')"

changelog=$(zcat "$root/usr/share/doc/zumel/changelog.gz" | dpkg-parsechangelog -l- -S Version 2>&1)
judge "the changelog's newest entry is the package's version" \
  "$([ "$changelog" = "$version" ] || echo "got \"$changelog\"")"

# ---------------------------------------------------------------------------------------------
# The licence, and no address but the ones the build was given.

copyright=$root/usr/share/doc/zumel/copyright
faults=""
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  faults+="not in the machine-readable format; "
grep -qx 'License: MIT' "$copyright" || faults+="no MIT licence; "
grep -qx 'Copyright: 2026 Zumel developers' "$copyright" || faults+="no copyright holder; "
license=$(xmllint --xpath 'string(/component/project_license)' "$metainfo")
[ "$license" = MIT ] || faults+="the metadata's project_license is \"$license\"; "
judge "MIT, in the copyright file and the metadata" "$faults"

# Every web or mail address in the control fields, the copyright file, the changelog and the
# metadata is the homepage or the maintainer's address.
mail=${maintainer#*<}
mail=${mail%>}
addresses=$({
  dpkg-deb -f "$deb"
  cat "$copyright" "$metainfo"
  zcat "$root/usr/share/doc/zumel/changelog.gz"
} | grep -oE 'https?://[^ <>"]+|[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+' | sort -u)
judge "no address but the homepage and the maintainer's" \
  "$(grep -vxF -e "$mail" <<<"$addresses" | grep -v -e "^$homepage" \
    -e '^https://www.debian.org/doc/packaging-manuals/copyright-format/' | tr '\n' ' ')"

finish
