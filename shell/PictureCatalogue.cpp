/*
 * Turns embedded `.pixels` resources into images without decoding: a resource's header is checked,
 * then a QImage is normally laid straight over the pixel bytes that follow it. RasterPicture loads
 * a picture at its first request and keeps it in a static table indexed by the enum, while
 * QuestionPicture loads its two sizes together on its first call. Such images point into the
 * resource data, which must therefore stay registered for as long as they are in use.
 */
#include "shell/PictureCatalogue.h"

#include <QResource>
#include <cstring>

#include "assets/PixelsFile.h"

namespace {
const char *ResourcePath(PictureName name) {
    switch (name) {
        case PictureName::FrameStrip: return ":/pictures/FrameStrip.pixels";
        case PictureName::BackgroundTexture: return ":/pictures/BackgroundTexture.pixels";
        case PictureName::TriangleDiagram: return ":/pictures/TriangleDiagram.pixels";
        case PictureName::AboutPicture: return ":/pictures/AboutPicture.pixels";
        case PictureName::ContinueFace: return ":/pictures/ContinueFace.pixels";
        case PictureName::ExitFace: return ":/pictures/ExitFace.pixels";
        case PictureName::ComputeFace: return ":/pictures/ComputeFace.pixels";
        case PictureName::BackFace: return ":/pictures/BackFace.pixels";
        case PictureName::OkFace: return ":/pictures/OkFace.pixels";
        case PictureName::Icon: return ":/pictures/icon-32.pixels";
    }
    return "";
}

// Icon has to stay the last enumerator: a name added after it would index past the end of the
// table in RasterPicture.
constexpr int kPictureCount = int(PictureName::Icon) + 1;

// The embedded `.pixels` file as an image over the resource's own bytes. QImage needs
// its rows 32-bit aligned; the resource set is laid out so that they are, and should
// they ever not be, the image gets its own aligned copy. A missing or malformed file
// gives a null image.
QImage ReadyToDraw(const char *path) {
    const QResource resource(QString::fromLatin1(path));
    // The bytes of a compressed resource are not pixels that an image could be laid over.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const qint64 size = resource.size();
    if (size < qint64(sizeof(PixelsHeader))) return {};
    PixelsHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const auto format = QImage::Format(header.format);
    // The width limit keeps width * 4 at 65536 or less. The size must match exactly: 5 rows of 40
    // bytes need the header plus 200 bytes.
    if (header.magic != kPixelsMagic ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        header.width == 0 || header.width > 0x4000 || header.height > 0x4000 ||
        header.bytesPerLine < header.width * 4 || header.bytesPerLine % 4 != 0 ||
        size != qint64(sizeof header) + qint64(header.bytesPerLine) * header.height)
        return {};
    const uchar *pixels = resource.data() + sizeof header;
    const int width = int(header.width), height = int(header.height);
    const qsizetype bytesPerLine = header.bytesPerLine;
    if (reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, width, height, bytesPerLine, format);
    QImage copy(width, height, format);
    // Row by row, because the file's rows may carry padding that the copy's rows lack.
    for (int y = 0; y < height; ++y)
        std::memcpy(copy.scanLine(y), pixels + y * bytesPerLine, size_t(width) * 4);
    return copy;
}
}  // namespace

const QImage &RasterPicture(PictureName name) {
    static QImage pictures[kPictureCount];
    QImage &picture = pictures[int(name)];
    // A picture that failed to load stays null, so each later request tries it again.
    if (picture.isNull()) picture = ReadyToDraw(ResourcePath(name));
    return picture;
}

const Drawing &QuestionPicture() {
    static const Drawing snowman{ReadyToDraw(":/pictures/QuestionPicture-1x.pixels"),
                                 ReadyToDraw(":/pictures/QuestionPicture-2x.pixels")};
    return snowman;
}
