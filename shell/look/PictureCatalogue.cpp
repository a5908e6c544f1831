// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look/PictureCatalogue.h"

#include "EmbeddedPictures.h"

namespace {
const EmbeddedPicture &Embedded(PictureName name) {
    namespace e = embedded_pictures;
    switch (name) {
        case PictureName::FrameStrip:
            return e::FrameStrip;
        case PictureName::BackgroundTexture:
            return e::BackgroundTexture;
        case PictureName::TriangleDiagram:
            return e::TriangleDiagram;
        case PictureName::AboutPicture:
            return e::AboutPicture;
        case PictureName::ContinueFace:
            return e::ContinueFace;
        case PictureName::ExitFace:
            return e::ExitFace;
        case PictureName::ComputeFace:
            return e::ComputeFace;
        case PictureName::BackFace:
            return e::BackFace;
        case PictureName::OkFace:
            return e::OkFace;
        case PictureName::Icon:
            return e::icon_32;
    }
    return e::FrameStrip;
}

constexpr int kPictureCount = int(PictureName::Icon) + 1;

// An image over the linked-in pixels themselves, from the facts the build stated in
// code: making it reads none of the picture's bytes (every window is built at start-up,
// and a byte read brings the pages around it into memory), only drawing it does. The
// pixels are 64-byte aligned, as QImage needs its rows 32-bit aligned.
QImage InPlace(const EmbeddedPicture &picture) {
    return QImage(picture.pixels, int(picture.width), int(picture.height),
                  qsizetype(picture.bytesPerLine), picture.format);
}
}  // namespace

const QImage &RasterPicture(PictureName name) {
    static QImage pictures[kPictureCount];
    QImage &picture = pictures[int(name)];
    if (picture.isNull()) picture = InPlace(Embedded(name));
    return picture;
}

const Drawing &QuestionPicture() {
    static const Drawing snowman{InPlace(embedded_pictures::QuestionPicture_1x),
                                 InPlace(embedded_pictures::QuestionPicture_2x)};
    return snowman;
}
