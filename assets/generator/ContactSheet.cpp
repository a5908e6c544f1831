// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "Fonts.h"

// Each picture gets a panel: its name and size, the picture at its own size, and beside
// it an enlargement with square pixels. The two big pictures are enlarged at the size
// the program shows them, so that the sheet shows what a pupil sees; the snowman is
// drawn on the window's sky blue at its box size and three times larger.

namespace {

constexpr int kSheetWidth = 1520;
constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kCaption = 26;
const QColor kPaper(244, 244, 240);
const QColor kSkyBlue(166, 202, 240);

struct Panel {
    QString caption;
    QImage own;
    QImage enlarged;
    QSize size() const {
        return {own.width() + kGap + enlarged.width(),
                kCaption + std::max(own.height(), enlarged.height())};
    }
};

QImage blocks(const QImage &image, QSize shown, int factor) {
    return image.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(shown * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

Panel rasterPanel(const SheetEntry &entry) {
    const QSize own = entry.image.size();
    QSize shown = own;
    int factor = own.width() <= 40 ? 8 : own.width() <= 100 ? 4 : 3;
    if (entry.name == "TriangleDiagram") shown = {265, 157};
    if (entry.name == "AboutPicture") shown = {81, 97};
    QString caption = QString("%1  %2 × %3").arg(entry.name).arg(own.width()).arg(own.height());
    caption += shown == own ? QString(", enlarged ×%1").arg(factor)
                            : QString(", as shown %1 × %2, enlarged ×%3")
                                  .arg(shown.width())
                                  .arg(shown.height())
                                  .arg(factor);
    return {caption, entry.image, blocks(entry.image, shown, factor)};
}

QImage renderOnSky(QSvgRenderer &renderer, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kSkyBlue);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

Panel svgPanel(const QByteArray &svg) {
    QSvgRenderer renderer(svg);
    return {"QuestionPicture  vector, aspect 0.773, on sky blue at 177 × 225 and ×3",
            renderOnSky(renderer, {177, 225}), renderOnSky(renderer, {531, 675})};
}

}  // namespace

QImage drawContactSheet(const QList<SheetEntry> &rasters, const QByteArray &svg,
                        const FontFiles &fonts) {
    // Small pictures first, then the big ones, then the faces, so that rows fill well.
    const QStringList order = {"FrameStrip",      "BackgroundTexture", "icon-32",
                               "TriangleDiagram", "QuestionPicture",   "AboutPicture"};
    QList<Panel> panels;
    for (const QString &name : order) {
        if (name == "QuestionPicture") panels.append(svgPanel(svg));
        for (const SheetEntry &entry : rasters)
            if (entry.name == name) panels.append(rasterPanel(entry));
    }
    for (const SheetEntry &entry : rasters)
        if (!order.contains(entry.name)) panels.append(rasterPanel(entry));

    // Panels flow left to right and wrap into rows.
    QList<QPoint> places;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const Panel &panel : panels) {
        const QSize size = panel.size();
        if (x > kMargin && x + size.width() > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kGap * 2;
            rowHeight = 0;
        }
        places.append({x, y});
        x += size.width() + kGap * 3;
        rowHeight = std::max(rowHeight, size.height());
    }

    QImage sheet(kSheetWidth, y + rowHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    const QRawFont label = loadFont(fonts.label, 15);
    for (qsizetype i = 0; i < panels.size(); ++i) {
        const Panel &panel = panels[i];
        const QPoint at = places[i];
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(textPath(label, panel.caption, at + QPointF(0, 16)), QColor(40, 40, 40));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawImage(at + QPoint(0, kCaption), panel.own);
        painter.drawImage(at + QPoint(panel.own.width() + kGap, kCaption), panel.enlarged);
    }
    return sheet;
}
