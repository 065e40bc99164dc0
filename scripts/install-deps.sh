#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building, running, testing and benchmarking need, on anything
# from a minimal Debian 12 base up: the product's list and the checks' together. Idempotent: when
# every package is present it only asks dpkg. A long install reports its progress; a failed one
# shows its errors and leaves its log in install-deps.log at the project's root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/progress.sh
. "$root/scripts/lib/progress.sh"

# The product: what building the program alone (cmake -DBUILD_TESTING=OFF), making its package
# and running it need.
product_packages=(
  # Building. Qt's SVG module renders the window icon's pictures at build time; the program
  # itself never loads it. The display check connects to an X server and a Wayland compositor;
  # on Wayland the program speaks two protocols beside Qt, generated from wayland-protocols, on
  # Qt's own connection, which Qt's private headers hand over.
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libgl-dev libxcb1-dev
  libwayland-dev wayland-protocols
  # Packaging: the libraries the package depends on (dpkg-shlibdeps, with file for CPack to find
  # the programs), and the AppStream release, whose version decides the form of the metadata.
  dpkg-dev file appstream
  # Running: the X11 and Wayland platform plugins and the faces the windows use.
  qt6-qpa-plugins qt6-wayland fonts-ipafont-gothic fonts-dejavu-core
)
# Everything else: the tests and the benchmarks.
check_packages=(
  # The C++ sources' formatting, checked.
  clang-format
  # Testing: a private X server with real input and screenshots, and the installed files' checks.
  xvfb xauth xdotool x11-utils imagemagick desktop-file-utils libxml2-utils procps
  # Every file's licence and copyright, checked.
  reuse
  # A session bus launcher, so that the tests see it if the program ever lets one start.
  dbus-x11
  # A screen reader's side: a session bus, the accessibility bus and a listener built on libatspi;
  # and the desktop's own screen reader, Orca, speaking through speech-dispatcher and espeak-ng.
  dbus-daemon at-spi2-core libatspi2.0-dev orca speech-dispatcher speech-dispatcher-espeak-ng
  # Benchmarking: start-up watched through the X Damage extension.
  libx11-dev libxdamage-dev libxfixes-dev
  # The package's checks (lintian, hardening-check, the manual page).
  lintian devscripts man-db
  # The Wayland end-to-end runs: a headless compositor with screenshots, XWayland, and jq for
  # the compositor's window tree; the test's own virtual pointer is built with libwayland-dev.
  sway grim xwayland jq
  # The desktops' own compositors. GNOME's, mutter, headless, with PipeWire for its screen casts
  # (read by GStreamer) and its remote-desktop input driven over D-Bus from Python; KDE's, KWin,
  # with its Breeze frames and the fake-input protocol the tests' input helper is built with.
  mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good python3-dbus python3-gi
  kwin-wayland kwin-style-breeze plasma-wayland-protocols libglib2.0-dev
  # Busy loops beside the end-to-end suites (scripts/e2e-under-load.sh).
  stress-ng
)
packages=("${product_packages[@]}" "${check_packages[@]}")

# One question to dpkg; a package it has never heard of is simply not listed.
installed=" $({ dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  sed -n 's/^installed //p' | tr '\n' ' ') "
missing=()
for p in "${packages[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "install-deps.sh: these Debian packages are missing, and installing them needs root:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  }
  sudo=(sudo)
fi
log=$root/install-deps.log
: >"$log"
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

echo "install-deps.sh: missing ${missing[*]}" >&2
echo "install-deps.sh: reading the package lists" >&2
if ! "${apt[@]}" update >>"$log" 2>&1; then
  report_failure "install-deps.sh: reading the package lists" "$log"
  exit 1
fi
count=$("${apt[@]}" install -s --no-install-recommends "${missing[@]}" 2>>"$log" | grep -c '^Inst ' || true)
echo "install-deps.sh: installing $count package(s), these and what they need; this takes a few minutes" >&2
# apt_progress: apt's status lines as "DONE TOTAL", downloading the first half and installing
# the second.
apt_progress() {
  local kind percent
  while IFS=: read -r kind _ percent _; do
    percent=${percent%%.*}
    case $kind in
      dlstatus) echo "$percent 200" ;;
      pmstatus) echo "$((100 + percent)) 200" ;;
    esac
  done
}

# apt reports its progress on the status descriptor, which alone reaches the pipe; everything
# else goes to the log.
if ! "${apt[@]}" -y -q -o APT::Status-Fd=3 install --no-install-recommends "${missing[@]}" \
  3>&1 >>"$log" 2>&1 |
  apt_progress |
  report_progress "install-deps.sh: downloading and installing"; then
  report_failure "install-deps.sh: installing the packages" "$log"
  exit 1
fi
echo "install-deps.sh: done" >&2
