// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look/TextStyles.h"

#include <QFontDatabase>
#include <QResource>
#include <QString>

#include "shell/desktop/SystemFonts.h"
#include "shell/look/EmbeddedFaces.h"

namespace {
const QString &Family() {
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}
}  // namespace

void RegisterFonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const EmbeddedFace &face : kEmbeddedFaces) {
        // Where the system has this very face, version and all, that copy is drawn: the
        // letters are the same, and the built-in one is not read into memory as well.
        if (SystemHasFace(face.family, face.style, face.fontVersion)) continue;
        // Registered from memory, not by name: a face registered by a resource name is
        // read again, into a second copy, when it is first drawn. The resource lives as
        // long as the program, so stored uncompressed it is used in place, not copied.
        const QResource resource(QString::fromLatin1(face.resource));
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                          qsizetype(resource.size()))
                : resource.uncompressedData();
        QFontDatabase::addApplicationFontFromData(data);
    }
}

QFont SansFont(int pixels, FontStyle style, bool underline) {
    QFont font(Family());
    font.setPixelSize(pixels);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    font.setUnderline(underline);
    // Every letter the program writes is in the face, so no other font is looked for
    // (that search asks the system's font configuration for a list of fallbacks).
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont WindowDefaultFont() { return SansFont(11); }
