#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Runs the README's test command, in the normal build, in a brand-new Debian root: a minimal base
# with git and certificates and nothing else, as a newcomer's machine has. What it proves is that
# the one package list and the build set everything up on that release, and that every test
# passes there. The committed HEAD is what is tested (a clone); the root is removed afterwards.
#
#   scripts/test-in-new-root.sh [RELEASE]    RELEASE: trixie (Debian 13, the default) or bookworm
#
# Needs root (it makes a root file system and mounts into it) and reaches the Debian archive
# through this machine's own package sources, with the release's name changed. The base root is
# made once with mmdebstrap and kept in /var/tmp/zumel-roots/ (about 250 MB). Takes 20 to 30
# minutes on 2 cores, most of it installing packages and building; the whole log is in
# new-root-RELEASE.log.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=lib/progress.sh
. scripts/lib/progress.sh

release=${1:-trixie}
case $release in
  bookworm | trixie) ;;
  *) sed -n '2,18p' "$0" >&2; exit 64 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "test-in-new-root.sh: run it as root: it makes a root file system and mounts into it" >&2
  exit 2
fi
project=$PWD
log=$project/new-root-$release.log
: >"$log"

if ! command -v mmdebstrap >/dev/null; then
  echo "test-in-new-root.sh: installing mmdebstrap" >&2
  apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends mmdebstrap; } \
    >>"$log" 2>&1; then
    report_failure "test-in-new-root.sh: installing mmdebstrap" "$log"
    exit 1
  fi
fi

cache=/var/tmp/zumel-roots
base=$cache/$release-minbase.tar
mkdir -p "$cache"
if [ ! -s "$base" ]; then
  echo "test-in-new-root.sh: making the $release base root once (a few minutes)" >&2
  sources=$(find /etc/apt/sources.list.d -name '*.sources' | sort | head -n 1)
  [ -n "$sources" ] || sources=/etc/apt/sources.list
  sed -E "s/\b(bookworm|trixie)\b/$release/g" "$sources" >"$cache/$release.sources"
  # This machine's settings on the archive's dates, so that a snapshot mirror is read alike.
  options=()
  for f in /etc/apt/apt.conf.d/*; do
    [ -f "$f" ] && grep -q 'Check-Valid-Until\|Check-Date' "$f" && options+=(--aptopt="$f")
  done
  if ! mmdebstrap --quiet --format=tar --variant=minbase --include=git,ca-certificates \
    "${options[@]}" "$release" "$base.part" "$cache/$release.sources" >>"$log" 2>&1; then
    rm -f "$base.part"
    report_failure "test-in-new-root.sh: making the $release base root" "$log"
    exit 1
  fi
  mv "$base.part" "$base"
fi

root=$(mktemp -d "$cache/root-$release.XXXXXX")
mounts=()
# On every way out: whatever still runs in the root is ended, then it is unmounted and removed.
# shellcheck disable=SC2317 # called by the trap
remove_root() {
  local link pid i
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] || continue
    pid=${link#/proc/}
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap remove_root EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
tar -C "$root" -xf "$base"
for m in proc sys dev dev/pts dev/shm; do
  mount --bind "/$m" "$root/$m"
  mounts+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$project" "$root/root/project"

echo "test-in-new-root.sh: in a new $release root: the README's test command, normal build" >&2
start=$(date +%s)
status=0
# A login's clean environment, with CI=true passed on where it is set. Run in the
# background, so that a signal reaches the clean-up at once.
chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${CI:+CI=$CI} \
  bash -c 'cd /root/project && scripts/test.sh --normal-only' > >(tee -a "$log") 2>&1 &
wait $! || status=$?
echo "test-in-new-root.sh: $release: exit $status after $(($(date +%s) - start)) s" >&2
exit "$status"
