// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

// The frame strip is one flat colour; stretched to any box it paints it frame blue.
QImage drawFrameStrip() {
    QImage image(142, 55, QImage::Format_RGB32);
    image.fill(QColor(0, 114, 184));
    return image;
}
