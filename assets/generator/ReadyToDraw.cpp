// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadyToDraw.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/PixelsFile.h"

// Brings pictures into 32-bit form, whether opaque, with one colour cleared or rendered from SVG,
// and packs such an image as a header followed by its raw rows. The packing converts nothing: it
// records the format it is given, so any conversion has to come first. An image of another depth
// ends the whole process with exit code 2.
QByteArray pixelsFile(const QImage &image) {
    if (image.depth() != 32 || image.bytesPerLine() % 4 != 0) {
        std::fprintf(stderr,
                     "picture-generator: a ready-to-draw picture must be 32 bits a pixel\n");
        std::exit(2);
    }
    PixelsHeader header{};
    header.magic = kPixelsMagic;
    header.width = std::uint32_t(image.width());
    header.height = std::uint32_t(image.height());
    header.bytesPerLine = std::uint32_t(image.bytesPerLine());
    header.format = std::uint32_t(image.format());
    QByteArray file(reinterpret_cast<const char *>(&header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        file.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.bytesPerLine());
    return file;
}

QImage opaque(const QImage &picture) { return picture.convertToFormat(QImage::Format_RGB32); }

QImage withSeeThroughCorner(const QImage &face) {
    QImage image = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Read once before the loop, because the loop clears this corner too. The match is exact and
    // covers the whole face: a pixel one step off in any channel stays.
    const QRgb seeThrough = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == seeThrough) row[x] = 0;
    }
    return image;
}

QImage renderedSvg(const QByteArray &svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and they would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}
