# SPDX-License-Identifier: GPL-3.0-or-later
# Links the ready-to-draw pictures into the program without their headers, and states
# their facts in code, so that making a picture reads none of its bytes: only drawing
# it does.
#
# Reads the header of every DIR/NAME.pixels (see PixelsFile.h), checks it, and writes
#   OUT/EmbeddedPictures.h    one EmbeddedPicture constant per picture, and kAll;
#   OUT/EmbeddedPictures.cpp  the pixels, taken in with .incbin, each 64-byte aligned,
#                             one after the other in the order of NAMES.
# Each file is rewritten only when its text changes, so new pixels with the same facts
# recompile nothing but the pixels' own object.
#
#   cmake -DDIR=... -DOUT=... "-DNAMES=a;b;..." -P embed_pixels.cmake

cmake_minimum_required(VERSION 3.25)

# The header's 32-bit word at `index`, written in the byte order of the building
# machine, which must be little-endian (x86-64): its magic reads "PLPX" as text.
function(pixels_word var hex index)
    math(EXPR at "${index} * 8")
    string(SUBSTRING "${hex}" ${at} 8 word)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" word "${word}")
    math(EXPR value "0x${word}")
    set(${var} ${value} PARENT_SCOPE)
endfunction()

# The QImage formats the program draws in; any other stops the build.
set(format_4 QImage::Format_RGB32)
set(format_6 QImage::Format_ARGB32_Premultiplied)

set(declarations "")
set(constants "")
set(all "")
set(assembly "")
set(assembly_coff "")
set(assembly_wasm "")
foreach(name IN LISTS NAMES)
    set(file ${DIR}/${name}.pixels)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing")
    endif()
    file(READ ${file} hex LIMIT 32 HEX)
    file(SIZE ${file} size)
    string(LENGTH "${hex}" length)
    if(NOT length EQUAL 64)
        message(FATAL_ERROR "${file}: shorter than its header")
    endif()
    string(SUBSTRING "${hex}" 0 8 magic)
    if(NOT magic STREQUAL "504c5058")
        message(FATAL_ERROR "${file}: not a .pixels file of this machine's byte order")
    endif()
    pixels_word(width "${hex}" 1)
    pixels_word(height "${hex}" 2)
    pixels_word(bytes_per_line "${hex}" 3)
    pixels_word(format "${hex}" 4)
    math(EXPR row "${width} * 4")
    math(EXPR pixels "${bytes_per_line} * ${height}")
    math(EXPR expected "32 + ${pixels}")
    if(NOT DEFINED format_${format} OR width EQUAL 0 OR height EQUAL 0
       OR bytes_per_line LESS row OR NOT size EQUAL expected)
        message(FATAL_ERROR "${file}: ${width} x ${height}, ${bytes_per_line} bytes a line, "
                            "format ${format}, ${size} bytes: not a picture the program draws")
    endif()
    math(EXPR misaligned "${bytes_per_line} % 4")
    if(misaligned)
        message(FATAL_ERROR "${file}: lines not 32-bit aligned")
    endif()

    string(MAKE_C_IDENTIFIER "${name}" id)
    set(symbol embedded_picture_${id})
    string(APPEND declarations
        "extern \"C\" EMBEDDED_PICTURE_HIDDEN const unsigned char ${symbol}[];\n")
    string(APPEND constants
        "inline constexpr EmbeddedPicture ${id}{\n"
        "    \"${name}\", ${symbol}, ${width}, ${height}, ${bytes_per_line}, ${format_${format}}};\n")
    string(APPEND all "    &${id},\n")
    string(APPEND assembly
        "    .balign 64\n"
        "    .globl ${symbol}\n"
        "    .hidden ${symbol}\n"
        "    .type ${symbol}, @object\n"
        "    .size ${symbol}, ${pixels}\n"
        "${symbol}:\n"
        "    .incbin \"${file}\", 32\n")
    # Windows objects (COFF) know no symbol types, sizes or visibility.
    string(APPEND assembly_coff
        "    .balign 64\n"
        "    .globl ${symbol}\n"
        "${symbol}:\n"
        "    .incbin \"${file}\", 32\n")
    # WebAssembly objects state each data symbol's type, size and visibility too.
    string(APPEND assembly_wasm
        "    .p2align 6\n"
        "    .globl ${symbol}\n"
        "    .hidden ${symbol}\n"
        "    .type ${symbol},@object\n"
        "    .size ${symbol}, ${pixels}\n"
        "${symbol}:\n"
        "    .incbin \"${file}\", 32\n")
endforeach()

set(generated_by "// Written by assets/embed_pixels.cmake from the picture generator's .pixels files.")

file(CONFIGURE OUTPUT ${OUT}/EmbeddedPictures.h @ONLY CONTENT [[
@generated_by@
#pragma once
#include "assets/EmbeddedPicture.h"

#ifdef _WIN32
#define EMBEDDED_PICTURE_HIDDEN
#else
#define EMBEDDED_PICTURE_HIDDEN __attribute__((visibility("hidden")))
#endif

@declarations@
namespace embedded_pictures {

@constants@
// Every picture, in the order its pixels lie in the program.
inline constexpr const EmbeddedPicture *kAll[] = {
@all@};

}  // namespace embedded_pictures
]])

file(CONFIGURE OUTPUT ${OUT}/EmbeddedPictures.cpp @ONLY CONTENT [[
@generated_by@
// The pixels of every picture, without the file's header, read-only, each 64-byte aligned.

#ifdef _WIN32
asm(R"(
    .section .rdata$embedded_pictures, "dr"
@assembly_coff@    .text
)");
#elif defined(__EMSCRIPTEN__)
asm(R"(
    .section .rodata.embedded_pictures, "", @
@assembly_wasm@)");
#else
asm(R"(
    .pushsection .rodata.embedded_pictures, "a", @progbits
@assembly@    .popsection
)");
#endif
]])
