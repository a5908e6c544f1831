#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the program on a newcomer's machine: a minimal Debian root of the release SUITE
# (bookworm, Debian 12, unless told; trixie is Debian 13) made with debootstrap and kept
# outside the clone (PLAVLENNIA_CACHE/fresh-machine/SUITE, see tools/compiler-cache.sh),
# so that a clean clone on this machine does not make it again. Its apt sources are this
# machine's own, with the release's name put in.
#  1. In a throwaway copy of that root, a clean clone of the sources runs ./run (it must
#     install what it needs, build the program, then stop for want of a display) and
#     ./test --configure-only (the test packages and the configure step). The compiler
#     cache is bound into the copy. This half runs only when its inputs (run, test,
#     tools/, the CMake files, the system headers the sources include) changed since
#     its last pass on this machine, and always on a newly made root;
#     FRESH_MACHINE_FULL=1 runs it anyway.
#  2. Every time, in a second throwaway copy, the .deb made from BUILD_DIR (on a machine
#     of a newer release, which builds packages for its own release and later ones: the
#     .deb the clean clone made in the root, half 1 then running every time) is installed
#     with apt, the installed program is started on a headless X server with a window
#     manager, its main window is checked and closed, and the package is removed again;
#     then lintian checks the package and appstreamcli its metainfo, as that release's
#     tools see them.
# Nothing is installed on this machine itself. Every mount is made in a private mount
# namespace, undone in reverse order on the way out (also on failure), and dies with
# the namespace even if this script is killed.
# Usage: fresh-machine.sh SOURCE_DIR BUILD_DIR [SUITE]   (as root; exit 77: cannot run here)
# The kept root is /var/cache/plavlennia/fresh-machine/SUITE; delete it to start from
# scratch. The logs go to BUILD_DIR/fresh-machine/SUITE.
set -euo pipefail
SKIP=77
skip() { echo "skipped: $*"; exit $SKIP; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 SOURCE_DIR BUILD_DIR [SUITE]" >&2; exit 2; }
SRC=$(realpath "$1")
BUILD=$(realpath "$2")
SUITE=${3:-bookworm}
case $SUITE in
  bookworm) RELEASE="Debian 12" ;;
  trixie) RELEASE="Debian 13" ;;
  *) echo "unknown suite $SUITE (bookworm or trixie)" >&2; exit 2 ;;
esac

[ "$(id -u)" -eq 0 ] || skip "making a Debian root and mounting in a chroot needs root"
command -v debootstrap >/dev/null || skip "debootstrap is not installed"
git -C "$SRC" rev-parse --verify -q HEAD >/dev/null || skip "$SRC is not a git checkout to clone"
if [ -z "${FRESH_MACHINE_NAMESPACE:-}" ]; then
  unshare --mount --propagation private true 2>/dev/null \
    || skip "cannot make a private mount namespace here (no CAP_SYS_ADMIN)"
  FRESH_MACHINE_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../tools/compiler-cache.sh" "$SRC"
WORK=$PLAVLENNIA_CACHE/fresh-machine
ROOT=$WORK/$SUITE
ROOT_RECIPE="minbase + ccache, v2"   # a kept root made by another recipe is made again
CACHE=$WORK/apt-archives-$SUITE   # downloaded .debs, kept so that later runs fetch less
PASSED=$WORK/clean-clone-$SUITE.passed   # inputs and commit of the clean-clone half's last pass
LOGS=$BUILD/fresh-machine/$SUITE
ARTIFACTS=$BUILD/e2e-artifacts
mkdir -p "$WORK" "$CACHE" "$LOGS" "$ARTIFACTS" "$CCACHE_DIR"
exec 9>"$WORK/$SUITE.lock"   # one check per release at a time; the releases keep apart
flock -w 3600 9 || fail "another fresh-machine check holds $WORK/$SUITE.lock"

T0=$(date +%s)
elapsed() { local s=$(( $(date +%s) - T0 )); printf '%d:%02d' $((s / 60)) $((s % 60)); }
say() { echo "[$(elapsed)] $*"; }
# timed LOG COMMAND...: runs COMMAND, its output shown with the elapsed time and kept in LOG
timed() {
  local log=$1; shift
  "$@" 2>&1 9>&- | while IFS= read -r line; do echo "[$(elapsed)]   $line"; done | tee "$log"
  return "${PIPESTATUS[0]}"
}
took() { say "$1: $(( $(date +%s) - $2 )) s"; }

# --- Debian's mirror, as this machine's apt sources name it -------------------------
# Prints "URI SUITE" for every enabled deb source with the main component.
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
           i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
           for (j = i + 2; j <= NF; j++) if ($j == "main") print $i, $(i + 1)
         }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush(   n, m, a, b, u, s) {
           if (types ~ /(^| )deb( |$)/ && comps ~ /(^| )main( |$)/ && enabled != "no") {
             n = split(uris, u, " "); m = split(suites, s, " ")
             for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print u[a], s[b]
           }
           types = uris = suites = comps = enabled = ""
         }
         /^[ \t]*$/ { flush(); next }
         /^[#\t ]/ { next }
         { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
           if (key == "types") types = $0; else if (key == "uris") uris = $0
           else if (key == "suites") suites = $0; else if (key == "components") comps = $0
           else if (key == "enabled") enabled = tolower($0) }
         END { flush() }' "$f"
  done
}
# The root's sources are this machine's for its own release (the release, its updates,
# security), with SUITE in place of the release's name: the same mirror serves both.
OWN_SUITE=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$OWN_SUITE" ] || skip "/etc/os-release names no Debian release"
SOURCES=$(apt_sources | awk -v own="$OWN_SUITE" -v suite="$SUITE" '
  $2 == own || $2 == own "-updates" || $2 == own "-security" {
    sub("^" own, suite, $2); print $1, $2 }' | sort -u)
MIRROR=$(awk -v suite="$SUITE" '$2 == suite { print $1; exit }' <<<"$SOURCES")
[ -n "$MIRROR" ] || skip "this machine's apt sources name no mirror of its own release ($OWN_SUITE)"
# A package built here needs this release's libraries at their versions (Debian 13's
# Qt 6.8, libqt6core6t64): it installs on this release and later ones, not on an older
# one. For an older release the package is built in the fresh root by its clean clone,
# which then runs every time.
release_number() { case $1 in bookworm) echo 12 ;; trixie) echo 13 ;; *) echo 0 ;; esac; }
OLDER_THAN_HERE=
[ "$(release_number "$SUITE")" -ge "$(release_number "$OWN_SUITE")" ] || OLDER_THAN_HERE=1

# --- throwaway copies, their mounts, and the processes started in them ----------------
MOUNTS=()
COPIES=()
mount_at() {   # mount_at TARGET MOUNT-ARGS...
  local target=$1; shift
  mount "$@" "$target"
  MOUNTS+=("$target")
}
unmount_all() {
  local i
  for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
    umount "${MOUNTS[i]}" 2>/dev/null || umount -l "${MOUNTS[i]}" || true
  done
  MOUNTS=()
}
mounted_under() { awk -v d="$1" '$5 == d || index($5, d "/") == 1 { print $5 }' /proc/self/mountinfo; }
# Every process whose root is a throwaway copy was started by this check.
stop_processes_in() {
  local p
  [ -n "$1" ] || return 0
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ] && kill -KILL "${p#/proc/}" 2>/dev/null
  done
  return 0
}
remove_tree() {   # deletes a copy only when nothing is mounted inside it any more
  [ -e "$1" ] || return 0
  if [ -n "$(mounted_under "$1")" ]; then
    echo "still mounted, left in place: $(mounted_under "$1" | tr '\n' ' ')" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}
cleanup() {
  local c
  for c in ${COPIES[@]+"${COPIES[@]}"}; do stop_processes_in "$c"; done
  unmount_all
  for c in ${COPIES[@]+"${COPIES[@]}"}; do remove_tree "$c" || true; done
  [ -z "${PACKAGE_DIR:-}" ] || rm -rf "$PACKAGE_DIR"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# What a killed run left behind; its mounts lived and died in its own namespace.
for old in "$WORK/copy-$SUITE".* "$WORK/package-$SUITE".*; do
  remove_tree "$old" || fail "could not remove $old"
done

new_copy() {   # a fresh copy of the kept root, with the downloaded packages linked in
  local c
  c=$(mktemp -d "$WORK/copy-$SUITE.XXXXXX")
  COPIES+=("$c")
  cp -a "$ROOT/." "$c/"
  find "$CACHE" -maxdepth 1 -name '*.deb' -exec cp -l -t "$c/var/cache/apt/archives/" {} +
  mount_at "$c/proc" -t proc proc
  mkdir -p "$c/dev/pts"   # apt and dpkg log through a terminal of their own
  mount_at "$c/dev/pts" -t devpts devpts -o newinstance,ptmxmode=0666
  COPY=$c
}
drop_copy() {
  find "$1/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -l -t "$CACHE/" {} +
  stop_processes_in "$1"
  unmount_all
  remove_tree "$1" || fail "could not remove $1"
  local c kept=()
  for c in "${COPIES[@]}"; do [ "$c" = "$1" ] || kept+=("$c"); done
  COPIES=(${kept[@]+"${kept[@]}"})
}
CHROOT_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
# in_chroot COPY [VAR=VALUE...] COMMAND...: a login-like clean environment, as root
in_chroot() {
  local c=$1; shift
  chroot "$c" /usr/bin/env -i HOME=/root PATH=$CHROOT_PATH LANG=C.UTF-8 TERM=dumb \
    DEBIAN_FRONTEND=noninteractive "$@" 9>&-
}

# --- the kept root --------------------------------------------------------------------
if [ "$(cat "$ROOT/.complete" 2>/dev/null)" != "$ROOT_RECIPE" ]; then
  remove_tree "$ROOT" || fail "could not remove the unfinished root $ROOT"
  rm -f "$PASSED"
  say "making a minimal $RELEASE root with debootstrap in $ROOT (kept for later runs)"
  t=$(date +%s)
  # The compiler cache is there as on this machine; apt over https needs the
  # certificates any https-configured machine has.
  include=ccache
  ! grep -q '^https:' <<<"$SOURCES" || include+=,ca-certificates
  timed "$LOGS/debootstrap.log" debootstrap --variant=minbase --include="$include" \
    --cache-dir="$CACHE" "$SUITE" "$ROOT" "$MIRROR" >/dev/null || { tail -20 "$LOGS/debootstrap.log"; fail debootstrap; }
  # the release, its updates, security, from this machine's mirrors
  awk '{ print "deb", $1, $2, "main" }' <<<"$SOURCES" >"$ROOT/etc/apt/sources.list"
  # As in any chroot, package scripts start no services: nothing is left running.
  printf '#!/bin/sh\nexit 101\n' >"$ROOT/usr/sbin/policy-rc.d"
  chmod 755 "$ROOT/usr/sbin/policy-rc.d"
  rm -f "$ROOT"/var/cache/apt/archives/*.deb
  echo "$ROOT_RECIPE" >"$ROOT/.complete"
  took "debootstrap" "$t"
else
  say "using the kept $RELEASE root $ROOT"
fi

# --- 1. a clean clone on the fresh machine: ./run, then ./test's first steps ----------
# What the half depends on, as committed: the two commands, tools/, every CMake file,
# and the set of system headers the sources include.
inputs() {
  {
    git -C "$SRC" ls-tree -r HEAD -- run test tools
    git -C "$SRC" ls-tree -r HEAD | awk '$4 ~ /(^|\/)CMakeLists\.txt$|\.cmake$/'
    git -C "$SRC" grep -h -o -E '^#[[:space:]]*include[[:space:]]*<[^>]+>' HEAD -- '*.cpp' '*.h' | sort -u
  } | sha256sum | cut -d' ' -f1
}
INPUTS=$(inputs)
HEAD_COMMIT=$(git -C "$SRC" rev-parse --short HEAD)
PASSED_INPUTS='' PASSED_COMMIT=''
[ ! -f "$PASSED" ] || read -r PASSED_INPUTS PASSED_COMMIT <"$PASSED"
if [ "$PASSED_INPUTS" = "$INPUTS" ] && [ -z "${FRESH_MACHINE_FULL:-}" ] && [ -z "$OLDER_THAN_HERE" ]; then
  say "clean clone: ./run and ./test --configure-only unchanged since $PASSED_COMMIT"
else
  new_copy
  SRC_IN=/root/plavlennia
  git clone -q "$SRC" "$COPY$SRC_IN"
  say "clean clone of $(git -C "$COPY$SRC_IN" log -1 --format='%h %s')"
  # The compiler cache of this machine, where ./run in the root looks for it.
  mkdir -p "$COPY/var/cache/plavlennia/ccache"
  mount_at "$COPY/var/cache/plavlennia/ccache" --bind "$CCACHE_DIR"

  say "./run in the fresh root"
  t=$(date +%s)
  rc=0
  timed "$LOGS/run.log" in_chroot "$COPY" bash -c "cd $SRC_IN && ./run" || rc=$?
  took "./run" "$t"
  [ "$rc" -eq 1 ] || fail "./run ended with $rc, expected 1 (built, then no display)"
  grep -q "No display: start ./run from a desktop session" "$LOGS/run.log" \
    || fail "./run did not say that it needs a display"
  [ -x "$COPY$SRC_IN/build/app/plavlennia" ] || fail "./run built no program"
  grep -qx 'PLAVLENNIA_TESTS:BOOL=OFF' "$COPY$SRC_IN/build/CMakeCache.txt" \
    || fail "./run configured the tests"
  grep -qx 'CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=ccache' "$COPY$SRC_IN/build/CMakeCache.txt" \
    || fail "./run did not build through the compiler cache"

  say "./test --configure-only in the same root"
  t=$(date +%s)
  timed "$LOGS/test-configure.log" in_chroot "$COPY" bash -c "cd $SRC_IN && ./test --configure-only" \
    || fail "./test's package step or configure failed in the fresh root"
  took "./test --configure-only" "$t"
  if [ -n "$OLDER_THAN_HERE" ]; then
    say "the package, built by the clean clone in the $RELEASE root (a package built on $OWN_SUITE does not install there)"
    PACKAGE_DIR=$(mktemp -d "$WORK/package-$SUITE.XXXXXX")
    timed "$LOGS/cpack.log" in_chroot "$COPY" bash -c \
      "cd $SRC_IN && cpack -G DEB -B /tmp/package --config build/CPackConfig.cmake" >/dev/null \
      || { tail -30 "$LOGS/cpack.log"; fail "cpack in the $RELEASE root"; }
    cp "$COPY"/tmp/package/plavlennia_*.deb "$COPY"/tmp/package/plavlennia_*.deb.sha256 "$PACKAGE_DIR/"
  fi
  drop_copy "$COPY"
  echo "$INPUTS $HEAD_COMMIT" >"$PASSED"
fi

# --- 2. the package of this build, installed, started and removed on the fresh machine
if [ -z "$OLDER_THAN_HERE" ]; then
  [ -f "$BUILD/CPackConfig.cmake" ] && [ -x "$BUILD/app/plavlennia" ] \
    || fail "no built program in $BUILD to package"
  PACKAGE_DIR=$(mktemp -d "$WORK/package-$SUITE.XXXXXX")
  cpack -G DEB -B "$PACKAGE_DIR" --config "$BUILD/CPackConfig.cmake" >"$PACKAGE_DIR/cpack.log" 2>&1 \
    || { cat "$PACKAGE_DIR/cpack.log"; fail "cpack"; }
fi
DEB=$(ls "$PACKAGE_DIR"/plavlennia_*.deb)
say "package: $(basename "$DEB"), $(stat -c %s "$DEB") bytes"
# Its SHA-256 beside it, to be published with it.
(cd "$PACKAGE_DIR" && sha256sum --quiet -c "$(basename "$DEB").sha256") \
  || fail "no matching $(basename "$DEB").sha256 beside the package"
# The dependencies come from the linked libraries, not from a hand-written list.
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
say "depends: $DEPENDS"
DEPENDED=$(sed 's/ *([^)]*)//g; s/ *| */\n/g; s/, */\n/g' <<<"$DEPENDS")   # bare names
for lib in libqt6widgets6 libfontconfig1 libc6 libstdc++6; do
  grep -qxF "$lib" <<<"$DEPENDED" || fail "Depends lacks $lib"
done
# The pictures are drawn at build time: the program reads no SVG and needs no Qt Svg.
[[ $DEPENDS != *libqt6svg6* ]] || fail "Depends has libqt6svg6"
APP_ID=ua.plavlennia.Plavlennia
DOC=/usr/share/doc/plavlennia
dpkg-deb -c "$DEB" | awk '{ print $6 }' >"$PACKAGE_DIR/files"
for f in /usr/bin/plavlennia /usr/share/applications/plavlennia.desktop \
         /usr/share/metainfo/$APP_ID.metainfo.xml $DOC/copyright $DOC/changelog.gz \
         /usr/share/man/man1/plavlennia.1.gz; do
  grep -qx ".$f" "$PACKAGE_DIR/files" || fail "$f not in the package"
done

new_copy
cp "$DEB" "$COPY/tmp/"
say "apt install ./$(basename "$DEB") in a fresh copy of the root"
t=$(date +%s)
timed "$LOGS/install.log" in_chroot "$COPY" sh -c \
  "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$(basename "$DEB")" \
  >/dev/null || { tail -30 "$LOGS/install.log"; fail "installing the package"; }
took "apt install" "$t"
for f in /usr/bin/plavlennia $DOC/copyright $DOC/changelog.gz; do
  [ -f "$COPY$f" ] || fail "$f not installed"
done
for size in 32 48 64 128 256; do
  icon=$COPY/usr/share/icons/hicolor/${size}x${size}/apps/plavlennia.png
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "icon $size: $icon"
done

# A headless desktop on this machine (the launcher the desktop tests use); the folder of
# its X socket is bound into the copy, where the installed program is started. The folder
# is made here as an X server makes it: on a machine where no X server has run since /tmp
# was emptied it is not there yet, and the bind would fail.
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
mkdir -p "$COPY/tmp/.X11-unix"
mount_at "$COPY/tmp/.X11-unix" --bind /tmp/.X11-unix
mkdir -m 700 "$COPY/tmp/runtime"
mkdir -p "$WORK/sessions"
t=$(date +%s)
"$HERE/../support/desktop-session.sh" --wm openbox --run-dir "$WORK/sessions" \
  "$HERE/start-installed.sh" "$COPY" "$ARTIFACTS/fresh-machine-$SUITE.png" 9>&- || fail "the installed program"
took "the installed program started and closed" "$t"

t=$(date +%s)
timed "$LOGS/remove.log" in_chroot "$COPY" apt-get remove --purge -y -qq plavlennia >/dev/null \
  || { cat "$LOGS/remove.log"; fail "removing the package"; }
took "apt remove" "$t"
for f in /usr/bin/plavlennia /usr/share/applications/plavlennia.desktop $DOC; do
  [ ! -e "$COPY$f" ] || fail "$f left behind by apt remove"
done

# The package and its desktop files as this release's own tools judge them; installed
# only now, so that the program above ran with nothing but what its package brought.
say "lintian, appstreamcli and desktop-file-validate of $RELEASE"
t=$(date +%s)
timed "$LOGS/tools.log" in_chroot "$COPY" apt-get install -y -qq --no-install-recommends \
  lintian appstream desktop-file-utils >/dev/null || { tail -30 "$LOGS/tools.log"; fail "installing lintian"; }
cp "$SRC/packaging/$APP_ID.metainfo.xml" "$SRC/packaging/plavlennia.desktop" "$COPY/tmp/"
in_chroot "$COPY" lintian --version
timed "$LOGS/lintian.log" in_chroot "$COPY" lintian --fail-on error,warning --display-info \
  "/tmp/$(basename "$DEB")" || fail "lintian of $RELEASE finds faults in the package"
in_chroot "$COPY" appstreamcli --version
timed "$LOGS/appstream.log" in_chroot "$COPY" appstreamcli validate --no-net "/tmp/$APP_ID.metainfo.xml" \
  || fail "appstreamcli of $RELEASE finds faults in the metainfo"
timed "$LOGS/desktop-entry.log" in_chroot "$COPY" desktop-file-validate /tmp/plavlennia.desktop \
  || fail "desktop-file-validate of $RELEASE refuses the desktop entry"
! grep -qE 'hint:|warning:|error:' "$LOGS/desktop-entry.log" \
  || fail "desktop-file-validate of $RELEASE has remarks on the desktop entry"
took "the release's tools" "$t"
drop_copy "$COPY"
say "fresh-machine check passed"
