#include "ContactSheet.h"

#include <QPainter>
#include <QSvgRenderer>

#include "Fonts.h"

QImage drawContactSheet(const QList<SheetEntry> &rasters, const QByteArray &svg,
                        const FontFiles &fonts) {
    Q_UNUSED(rasters);
    Q_UNUSED(svg);
    Q_UNUSED(fonts);
    QImage sheet(100, 100, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}
