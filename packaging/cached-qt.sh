# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build a static Qt from Debian's qt6-base source package
# for another platform (packaging/windows, packaging/web). The caller sets QT_SOURCE_VERSION,
# prefix (where Qt is installed, keyed by what it is built from) and work (the build
# folder), and defines configure_qt SOURCE BUILD; then build_cached_qt prints the prefix.

# The source package through a private source list: the system's apt setup is untouched.
fetch_qt_source() {
  local mirror='' list=/etc/apt/sources.list.d/debian.sources
  # (a machine may have either list: each is read only where it is)
  [ ! -f "$list" ] || mirror=$(sed -n 's/^URIs:[[:space:]]*//p' "$list" | head -n1)
  [ -n "$mirror" ] || [ ! -f /etc/apt/sources.list ] ||
    mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
  [ -n "$mirror" ] || { echo "no Debian mirror found in /etc/apt/sources.list(.d)" >&2; exit 1; }
  local suite=${QT_SOURCE_SUITE:-bookworm}
  printf 'deb-src %s %s main\n' "$mirror" "$suite" "$mirror" "$suite-updates" >"$work/apt/sources.list"
  local apt_private=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=-
    -o Dir::State::Lists="$work/apt/lists")
  apt-get "${apt_private[@]}" update -qq >&2
  (cd "$work/src" && apt-get "${apt_private[@]}" source --download-only -qq \
    "qt6-base=$QT_SOURCE_VERSION" >&2 &&
    dpkg-source -x qt6-base_*.dsc qtbase >/dev/null)
}

# prepare_prefix, when defined, puts into the new prefix what configure needs there.
build_cached_qt() {
  # One build at a time: a second caller waits for the first and then uses its result.
  exec 9>"$(dirname "$prefix")/.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  # A build cut short (a stopped session, a lost machine) goes on where it stopped.
  if [ ! -f "$work/build/build.ninja" ]; then
    rm -rf "$work" "$prefix"
    mkdir -p "$work/apt/lists/partial" "$work/src" "$prefix"
    if declare -F prepare_prefix >/dev/null; then prepare_prefix; fi
    fetch_qt_source
    configure_qt "$work/src/qtbase" "$work/build" >"$work/configure.log" 2>&1 ||
      { tail -n 50 "$work/configure.log" >&2; exit 1; }
  fi
  cmake --build "$work/build" >>"$work/build.log" 2>&1 ||
    { tail -n 50 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >/dev/null
  touch "$prefix/.complete"
  rm -rf "$work"
  echo "$prefix"
}
