// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ready-to-draw pictures. The picture generator writes each picture the program shows as
// a `.pixels` file: this fixed header, then the rows of pixels exactly as a QImage of the
// stated format holds them in memory. The build links the pixels into the program without
// the header, whose facts it states in code instead (embed_pixels.cmake, EmbeddedPicture.h),
// and the program draws straight from the linked-in bytes, with nothing to decode or read
// at start-up.
//
// The header is written in the byte order of the machine that builds the program, as
// the pixels are (32-bit words); a file read on a machine of the other byte order fails
// the magic check rather than showing wrong colours.
#include <cstdint>

struct PixelsHeader {
    std::uint32_t magic;  // kPixelsMagic
    std::uint32_t width;  // in pixels
    std::uint32_t height;
    std::uint32_t bytesPerLine;  // a multiple of 4, as QImage needs
    std::uint32_t format;        // a QImage::Format value
    std::uint32_t reserved[3];   // zero; pads the header to 32 bytes
};

// 32 bytes, so that pixels that follow a 4-aligned header stay 4-aligned.
static_assert(sizeof(PixelsHeader) == 32);

inline constexpr std::uint32_t kPixelsMagic = 0x5850'4c50;  // "PLPX" read little-endian
