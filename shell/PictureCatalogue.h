#pragma once
// The pictures of the program, each decoded once and shared by every place that
// shows it (a picture box keeps an implicitly shared copy).
#include <QImage>

class QSvgRenderer;

enum class PictureName {
    FrameStrip,
    BackgroundTexture,
    TriangleDiagram,
    AboutPicture,
    ContinueFace,
    ExitFace,
    ComputeFace,
    BackFace,
    OkFace,
    Icon,
};

// A raster picture. Button faces come with their see-through colour (the colour of
// the bottom-left corner pixel) already turned into transparency.
const QImage &RasterPicture(PictureName name);

// The snowman of the question window, a vector picture.
QSvgRenderer &QuestionPicture();
