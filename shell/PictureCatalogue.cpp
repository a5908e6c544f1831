#include "shell/PictureCatalogue.h"

#include <QCoreApplication>
#include <QSvgRenderer>
#include <array>
#include <exception>
#include <future>
#include <memory>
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
// that was never started or has not claimed it, by the first caller. Waiting on a
// picture's future is what makes the other thread's work visible to the caller.
struct Catalogue {
    std::array<std::promise<QImage>, kCount> promises;
    std::array<std::shared_future<QImage>, kCount> pictures;
    std::array<bool, kCount> claimed{};  // touched by the main thread only
    std::promise<QSvgRenderer *> vectorPromise;
    std::shared_future<QSvgRenderer *> vector = vectorPromise.get_future().share();
    bool vectorClaimed = false;
    std::unique_ptr<QSvgRenderer> vectorOwner;
    std::jthread decoder;                // last: joined before the pictures go

    Catalogue() {
        for (std::size_t i = 0; i < kCount; ++i) pictures[i] = promises[i].get_future().share();
    }
    // The snowman is read like the raster pictures; made on another thread, the
    // renderer is handed over to the main thread, which draws with it.
    void readVector() {
        try {
            vectorOwner = std::make_unique<QSvgRenderer>(QStringLiteral(":/pictures/QuestionPicture.svg"));
            if (QCoreApplication *app = QCoreApplication::instance())
                vectorOwner->moveToThread(app->thread());
            vectorPromise.set_value(vectorOwner.get());
        } catch (...) {
            vectorPromise.set_exception(std::current_exception());
        }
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
    // Claims are made here, on the calling thread, before the decoder starts, so a
    // picture is never claimed twice.
    Catalogue &c = Pictures();
    if (c.decoder.joinable()) return;
    std::vector<PictureName> ahead;
    for (PictureName name : kStartUpOrder) {
        if (c.claimed[std::size_t(name)]) continue;
        c.claimed[std::size_t(name)] = true;
        ahead.push_back(name);
    }
    const bool vectorAhead = !c.vectorClaimed;
    c.vectorClaimed = true;
    c.decoder = std::jthread([&c, ahead, vectorAhead] {
        bool vectorDone = !vectorAhead;
        for (PictureName name : ahead) {
            // The question window, built second, needs the snowman before the big pictures.
            if (!vectorDone && name == PictureName::AboutPicture) {
                c.readVector();
                vectorDone = true;
            }
            c.decodeInto(name);
        }
        if (!vectorDone) c.readVector();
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
    Catalogue &c = Pictures();
    if (!c.vectorClaimed) {
        c.vectorClaimed = true;
        c.readVector();
    }
    return *c.vector.get();
}
