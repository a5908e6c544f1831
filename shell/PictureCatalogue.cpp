#include "shell/PictureCatalogue.h"

#include <QHash>
#include <QSvgRenderer>

namespace {
const char *ResourcePath(PictureName name) {
    switch (name) {
        case PictureName::FrameStrip: return ":/pictures/FrameStrip.png";
        case PictureName::BackgroundTexture: return ":/pictures/BackgroundTexture.png";
        case PictureName::TriangleDiagram: return ":/pictures/TriangleDiagram.png";
        case PictureName::AboutPicture: return ":/pictures/AboutPicture.png";
        case PictureName::ContinueFace: return ":/pictures/ContinueFace.png";
        case PictureName::ExitFace: return ":/pictures/ExitFace.png";
        case PictureName::ComputeFace: return ":/pictures/ComputeFace.png";
        case PictureName::BackFace: return ":/pictures/BackFace.png";
        case PictureName::OkFace: return ":/pictures/OkFace.png";
        case PictureName::Icon: return ":/pictures/icon-32.png";
    }
    return "";
}

bool IsFace(PictureName name) {
    return name == PictureName::ContinueFace || name == PictureName::ExitFace ||
           name == PictureName::ComputeFace || name == PictureName::BackFace ||
           name == PictureName::OkFace;
}

QImage WithSeeThroughCorner(QImage face) {
    face = face.convertToFormat(QImage::Format_ARGB32);
    const QRgb seeThrough = face.pixel(0, face.height() - 1);
    for (int y = 0; y < face.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x)
            if (row[x] == seeThrough) row[x] = qRgba(0, 0, 0, 0);
    }
    return face;
}
}  // namespace

const QImage &RasterPicture(PictureName name) {
    static QHash<int, QImage> decoded;
    auto found = decoded.find(int(name));
    if (found != decoded.end()) return *found;
    QImage image(QString::fromLatin1(ResourcePath(name)));
    if (IsFace(name) && !image.isNull()) image = WithSeeThroughCorner(image);
    return *decoded.insert(int(name), image);
}

QSvgRenderer &QuestionPicture() {
    static QSvgRenderer renderer(QStringLiteral(":/pictures/QuestionPicture.svg"));
    return renderer;
}
