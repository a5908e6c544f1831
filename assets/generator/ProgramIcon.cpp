#include "Fonts.h"
#include "Pictures.h"

QImage drawProgramIcon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
