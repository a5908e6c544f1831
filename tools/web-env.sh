# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the browser build's scripts. Debian's emscripten runs its JavaScript
# optimizer on the machine's node, which must find Debian's node modules (acorn), and
# node runs emscripten's test programs only with its own fetch turned off (the loader
# would fetch the .wasm by path).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
WEB_NODE=(node --no-experimental-fetch)
EMSCRIPTEN_ROOT=$(em-config EMSCRIPTEN_ROOT)
EMSCRIPTEN_TOOLCHAIN=$EMSCRIPTEN_ROOT/cmake/Modules/Platform/Emscripten.cmake
