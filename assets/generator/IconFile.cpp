// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconFile.h"

#include <QBuffer>

namespace {

void put16(QByteArray &out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, qsizetype value) {
    put16(out, int(value & 0xffff));
    put16(out, int((value >> 16) & 0xffff));
}

QByteArray png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

QByteArray iconFile(const QList<QImage> &images) {
    QList<QByteArray> entries;
    for (const QImage &image : images) entries.append(png(image));

    // Header (reserved, type 1 = icon, count), one 16-byte directory row per image, then
    // the images. A size of 256 is written as 0.
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, int(images.size()));
    qsizetype offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage &image = images[i];
        out.append(char(image.width() & 0xff));
        out.append(char(image.height() & 0xff));
        out.append(char(0));  // colours in a palette: none (a PNG entry)
        out.append(char(0));  // reserved
        put16(out, 1);        // colour planes
        put16(out, 32);       // bits per pixel
        put32(out, entries[i].size());
        put32(out, offset);
        offset += entries[i].size();
    }
    for (const QByteArray &entry : entries) out.append(entry);
    return out;
}
