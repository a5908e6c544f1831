// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the program. They are linked in ready to draw, in the pixel format the
// program draws them in: each QImage reads its pixels straight from the program's
// read-only data, with nothing decoded or copied, and every place that shows a picture
// keeps an implicitly shared copy of it. Making one reads none of its pixels; only
// drawing it does.
#include <QImage>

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

// A raster picture. Opaque pictures are Format_RGB32; button faces are
// Format_ARGB32_Premultiplied, their see-through colour (the colour of the bottom-left
// corner pixel) already turned into full transparency.
const QImage &RasterPicture(PictureName name);

// A drawing rendered at build time for the one box it is shown in, once for screens of
// device pixel ratio 1 and once for ratio 2, premultiplied, transparent around the figure.
struct Drawing {
    QImage at1x;  // the box's size in pixels
    QImage at2x;  // twice that
};

// A button face, and the same face drawn for each of the scaled screens of
// assets/FaceScales.h, (85 × 33) × scale device pixels each, premultiplied.
struct Face {
    QImage at1x;
    QImage scaled[4];
    // The face drawn for a screen of this ratio, or a null image where none is.
    QImage forRatio(qreal ratio) const;
};

// One of the five faces: ContinueFace, ExitFace, ComputeFace, BackFace or OkFace.
const Face &ButtonFace(PictureName name);

// The snowman of the question window, for its 177 × 225 box.
const Drawing &QuestionPicture();
