// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look/PictureCatalogue.h"

#include <array>
#include <iterator>

#include "EmbeddedPictures.h"
#include "assets/FaceScales.h"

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

namespace {
// The faces drawn for the scaled screens, in the order of kFaceScales.
std::array<const EmbeddedPicture *, std::size(kFaceScales)> ScaledFaces(PictureName name) {
    namespace e = embedded_pictures;
    switch (name) {
        case PictureName::ContinueFace:
            return {&e::ContinueFace_125, &e::ContinueFace_150, &e::ContinueFace_175,
                    &e::ContinueFace_200};
        case PictureName::ExitFace:
            return {&e::ExitFace_125, &e::ExitFace_150, &e::ExitFace_175, &e::ExitFace_200};
        case PictureName::ComputeFace:
            return {&e::ComputeFace_125, &e::ComputeFace_150, &e::ComputeFace_175,
                    &e::ComputeFace_200};
        case PictureName::BackFace:
            return {&e::BackFace_125, &e::BackFace_150, &e::BackFace_175, &e::BackFace_200};
        default:
            return {&e::OkFace_125, &e::OkFace_150, &e::OkFace_175, &e::OkFace_200};
    }
}
}  // namespace

QImage Face::forRatio(qreal ratio) const {
    for (size_t i = 0; i < std::size(kFaceScales); ++i)
        if (qFuzzyCompare(ratio, kFaceScales[i])) return scaled[i];
    return {};
}

const Face &ButtonFace(PictureName name) {
    static Face faces[kPictureCount];
    Face &face = faces[int(name)];
    if (face.at1x.isNull()) {
        face.at1x = RasterPicture(name);
        const auto scaled = ScaledFaces(name);
        for (size_t i = 0; i < scaled.size(); ++i) face.scaled[i] = InPlace(*scaled[i]);
    }
    return face;
}

const Drawing &QuestionPicture() {
    static const Drawing snowman{InPlace(embedded_pictures::QuestionPicture_1x),
                                 InPlace(embedded_pictures::QuestionPicture_2x)};
    return snowman;
}
