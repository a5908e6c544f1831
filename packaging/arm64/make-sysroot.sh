#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Debian arm64 root with Qt's development files to cross-build the program
# against. apt runs with a state of its own (the host's package sources, an arm64 view
# of them, no installed packages), downloads the packages, and they are unpacked into
# the root: nothing is installed on the host and no package script runs.
#   usage: make-sysroot.sh SYSROOT
set -euo pipefail
sysroot=$(mkdir -p "$1" && cd "$1" && pwd)
packages="libc6-dev libstdc++-12-dev qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins
  libgl-dev libfontconfig-dev"
# From Debian 13 on, libc6 has its loader in usr/lib only and the lib -> usr/lib link comes
# from packages not unpacked here; qemu looks for /lib/ld-linux-aarch64.so.1.
merged_usr_link() {
  [ -e "$sysroot/lib" ] || [ ! -d "$sysroot/usr/lib" ] || ln -s usr/lib "$sysroot/lib"
}
# A root made for another list of packages is made anew.
if [ "$(cat "$sysroot/.complete" 2>/dev/null)" = "$packages" ]; then
  merged_usr_link
  exit 0
fi
find "$sysroot" -mindepth 1 -delete
state=$sysroot.apt
mkdir -p "$state/lists/partial" "$state/archives/partial"
: >"$state/status"
apt_arm64=(apt-get -qq -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
  -o Dir::Cache="$state" -o Dir::Cache::archives="$state/archives"
  -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o Acquire::Retries=3)
"${apt_arm64[@]}" update
"${apt_arm64[@]}" --download-only -y --no-install-recommends install $packages  # one word each
for deb in "$state"/archives/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done

# Absolute links point into the host; make them point inside the root.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  ln -sfn "$sysroot$(readlink "$link")" "$link"
done
merged_usr_link
rm -rf "$state"
echo "$packages" >"$sysroot/.complete"
