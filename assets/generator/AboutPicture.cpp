#include "Fonts.h"
#include "Pictures.h"

QImage drawAboutPicture() {
    QImage image(460, 581, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
