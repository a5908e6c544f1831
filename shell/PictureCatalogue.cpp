#include "shell/PictureCatalogue.h"

#include <QSvgRenderer>
#include <array>
#include <exception>
#include <future>
#include <thread>
#include <vector>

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

QImage Decode(PictureName name) {
    QImage image(QString::fromLatin1(ResourcePath(name)));
    if (IsFace(name) && !image.isNull()) image = WithSeeThroughCorner(image);
    return image;
}

// In the order start-up first needs them, so the main thread rarely waits.
constexpr std::array kStartUpOrder{
    PictureName::FrameStrip,   PictureName::BackgroundTexture, PictureName::ContinueFace,
    PictureName::ExitFace,     PictureName::BackFace,          PictureName::ComputeFace,
    PictureName::OkFace,       PictureName::AboutPicture,      PictureName::Icon,
    PictureName::TriangleDiagram,
};
constexpr std::size_t kCount = kStartUpOrder.size();
static_assert(kCount == std::size_t(PictureName::Icon) + 1, "every picture in the order");

// Every picture is decoded exactly once, either ahead on the decoding thread or, if
// that was never started or has not claimed it, by the first caller.
struct Catalogue {
    std::array<std::promise<QImage>, kCount> promises;
    std::array<std::shared_future<QImage>, kCount> pictures;
    std::array<bool, kCount> claimed{};  // touched by the main thread only
    std::jthread decoder;                // last: joined before the pictures go

    Catalogue() {
        for (std::size_t i = 0; i < kCount; ++i) pictures[i] = promises[i].get_future().share();
    }
    void decodeInto(PictureName name) {
        std::promise<QImage> &promise = promises[std::size_t(name)];
        try {
            promise.set_value(Decode(name));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
};

Catalogue &Pictures() {
    static Catalogue catalogue;
    return catalogue;
}
}  // namespace

void StartDecodingPictures() {
    Catalogue &c = Pictures();
    if (c.decoder.joinable()) return;
    std::vector<PictureName> ahead;
    for (PictureName name : kStartUpOrder) {
        if (c.claimed[std::size_t(name)]) continue;
        c.claimed[std::size_t(name)] = true;
        ahead.push_back(name);
    }
    c.decoder = std::jthread([&c, ahead] {
        for (PictureName name : ahead) c.decodeInto(name);
    });
}

const QImage &RasterPicture(PictureName name) {
    Catalogue &c = Pictures();
    if (!c.claimed[std::size_t(name)]) {
        c.claimed[std::size_t(name)] = true;
        c.decodeInto(name);
    }
    return c.pictures[std::size_t(name)].get();
}

QSvgRenderer &QuestionPicture() {
    static QSvgRenderer renderer(QStringLiteral(":/pictures/QuestionPicture.svg"));
    return renderer;
}
