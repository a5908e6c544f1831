# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./run and ./test (and the test scripts that build a tree of their own):
# one compiler cache for every build, set up by environment alone, so that a new
# machine behaves as this one without a system configuration file.
#   root:    PLAVLENNIA_CACHE=/var/cache/plavlennia
#   others:  PLAVLENNIA_CACHE=~/.cache/plavlennia  (XDG_CACHE_HOME if set)
# ccache keeps its files in $PLAVLENNIA_CACHE/ccache unless CCACHE_DIR is set, and
# hashes paths relative to the clone, so clones in other folders share the cache.
# COMPILER_LAUNCHER is "ccache" where ccache is installed and empty otherwise; CMake
# is given it explicitly, so a build folder follows what is installed.
# Usage: . tools/compiler-cache.sh CLONE_DIR
if [ "$(id -u)" -eq 0 ]; then
  : "${PLAVLENNIA_CACHE:=/var/cache/plavlennia}"
else
  : "${PLAVLENNIA_CACHE:=${XDG_CACHE_HOME:-$HOME/.cache}/plavlennia}"
fi
: "${CCACHE_DIR:=$PLAVLENNIA_CACHE/ccache}"
: "${CCACHE_MAXSIZE:=10G}"
CCACHE_BASEDIR=$(cd "$1" && pwd)
# Debug builds (the sanitized one) would otherwise hash the build folder's full path.
CCACHE_NOHASHDIR=true
export PLAVLENNIA_CACHE CCACHE_DIR CCACHE_MAXSIZE CCACHE_BASEDIR CCACHE_NOHASHDIR
COMPILER_LAUNCHER=
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
if command -v ccache >/dev/null; then
  COMPILER_LAUNCHER=ccache
  mkdir -p "$CCACHE_DIR"
  # Builds that configure a tree of their own pick the launcher up from here.
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
