#include "Fonts.h"
#include "Pictures.h"

QImage drawTriangleDiagram(const FontFiles &) {
    QImage image(589, 349, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
