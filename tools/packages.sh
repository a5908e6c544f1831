#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named in the arguments that are not installed yet.
# Quiet when nothing is missing; runs apt-get update only when it has to install.
# A name ending in "?" is wanted only where the release has such a package (e.g.
# kglobalacceld, which Debian 13's KWin needs and Debian 12 does not have).
# A name that an installed package provides counts as installed, as it does for apt
# (npm, which a node from another source may bring along and forbid as a package).
set -euo pipefail
provided=''
installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == "install ok installed" ]] && return
  # (the names that installed packages provide, asked once)
  [ -n "$provided" ] || provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' |
    awk -F'|' '$1 ~ /^ii/ && $2 != "" { gsub(/ \([^)]*\)/, "", $2); gsub(/, */, "\n", $2); print $2 }')
  grep -qxF "$1" <<<"$provided"
}
known() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }
missing=() optional=()
for pkg in "$@"; do
  if [[ $pkg == *'?' ]]; then
    installed "${pkg%'?'}" || optional+=("${pkg%'?'}")
  else
    installed "$pkg" || missing+=("$pkg")
  fi
done
# An optional package is looked for in the package lists as they are; they are brought
# up to date only when something else must be installed anyway.
wanted() {
  local pkg
  for pkg in ${optional[@]+"${optional[@]}"}; do known "$pkg" && missing+=("$pkg"); done
  optional=()
}
[ ${#missing[@]} -gt 0 ] || wanted
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
wanted
echo "Installing missing packages: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
