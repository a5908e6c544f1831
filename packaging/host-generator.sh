# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build the program for another platform (packaging/windows,
# packaging/web). Sets `launcher` (the compiler cache for CMake, where there is one), and
# `generator` to a picture generator for this machine: the one given, or else one built
# here in BUILD/host. The caller sets root, build and generator.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ -z "$generator" ]; then
  cmake -S "$root" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DPLAVLENNIA_TESTS=OFF -DPLAVLENNIA_BENCH=OFF >/dev/null
  cmake --build "$build/host" --target picture-generator >"$build/host.log" 2>&1 ||
    { tail -n 50 "$build/host.log" >&2; exit 1; }
  generator=$build/host/assets/picture-generator
fi
