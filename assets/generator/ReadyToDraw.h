// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the program draws them, written as `.pixels` files (assets/PixelsFile.h)
// that the program shows straight from its resources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// A `.pixels` file of the image, in the image's own format (32 bits a pixel).
QByteArray pixelsFile(const QImage &image);

// An opaque picture as the program draws it.
QImage opaque(const QImage &picture);

// A button face as the program draws it: every pixel of the colour of its bottom-left
// corner fully transparent, premultiplied.
QImage withSeeThroughCorner(const QImage &face);

// The SVG document stretched over `size` pixels, antialiased, on transparency.
QImage renderedSvg(const QByteArray &svg, QSize size);
