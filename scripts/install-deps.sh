#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and benchmarking need.
# Idempotent: when every package is present it only asks dpkg and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang-format
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
  xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils libxml2-utils
  libx11-dev libxdamage-dev libxfixes-dev
  fonts-ipafont-gothic fonts-dejavu-core
  qt6-wayland sway grim xwayland dbus-daemon libwayland-dev jq
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
