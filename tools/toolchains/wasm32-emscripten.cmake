# SPDX-License-Identifier: GPL-3.0-or-later
# Build for the browser (WebAssembly) with Debian's emscripten. Programs run at test time
# under the machine's node, with node's own fetch off: the emscripten loader would
# otherwise fetch the .wasm by its path and fail. The core reports faults by throwing,
# so exceptions are caught in earnest (emscripten's default only aborts). The JavaScript
# optimizer run at link time needs Debian's node modules.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE plavlennia_emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${plavlennia_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_C_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -fexceptions")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT} -fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT} -fexceptions")
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
