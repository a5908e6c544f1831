#include "Fonts.h"
#include "Pictures.h"

QImage drawBackFace(const FontFiles &) {
    QImage image(85, 33, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
