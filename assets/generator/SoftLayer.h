// SPDX-License-Identifier: GPL-3.0-or-later
// Soft shading for the drawn portrait: shapes painted on a layer of their own, blurred,
// and laid over the picture, the way an airbrush lays down shadows and blush.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

// Blurs an ARGB32 premultiplied image in place: three box passes each way, radius in
// pixels. Integer arithmetic only, so the result is the same on every machine.
void blur(QImage &image, int radius);

class QPainter;

// Paints a shape filled with colour through the painter, its edges softened by radius
// pixels, and clipped to clip unless clip is empty.
void softFill(QPainter &painter, const QPainterPath &shape, const QColor &colour, int radius,
              const QPainterPath &clip = QPainterPath());
