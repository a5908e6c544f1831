// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ready-to-draw picture as linked into the program: its facts, stated in code at build
// time from its `.pixels` file's header, and where its pixels lie. The header itself is
// not linked in, so that nothing needs to read the picture's bytes before drawing it.
// The build writes one such constant per picture into EmbeddedPictures.h, in the
// namespace embedded_pictures.
#include <QImage>
#include <cstdint>

struct EmbeddedPicture {
    const char *name;             // the `.pixels` file's name, without the extension
    const unsigned char *pixels;  // the rows, read-only, 64-byte aligned
    std::uint32_t width;          // in pixels
    std::uint32_t height;
    std::uint32_t bytesPerLine;  // a multiple of 4
    QImage::Format format;       // Format_RGB32 or Format_ARGB32_Premultiplied
};
