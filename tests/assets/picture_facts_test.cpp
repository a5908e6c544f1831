// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the stated facts of every picture on the images the program embeds: sizes,
// colours at the stated rows and columns, shares of colour, placement of the lettering.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

QImage picture(const QString &name) {
    QImage image(":/pictures/" + name);
    if (image.isNull()) qWarning("cannot read :/pictures/%s", qPrintable(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString rgb(QRgb p) { return QString("%1,%2,%3").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)); }
QString rgb(const QColor &c) { return rgb(c.rgb()); }

int distance(QRgb p, const QColor &c) {
    return std::max({std::abs(qRed(p) - c.red()), std::abs(qGreen(p) - c.green()),
                     std::abs(qBlue(p) - c.blue())});
}

// Every pixel of the rectangle has the colour; reports the first one that has not.
void expectAll(const QImage &image, const QRect &area, const QColor &colour, const char *what) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour.rgb())
                QFAIL(qPrintable(QString("%1: pixel %2,%3 is %4, expected %5")
                                     .arg(what)
                                     .arg(x)
                                     .arg(y)
                                     .arg(rgb(image.pixel(x, y)), rgb(colour))));
}

// Length of the run of dark pixels through (x, y) along a row or a column.
int darkRun(const QImage &image, int x, int y, bool vertical) {
    auto dark = [&](int i) {
        const QRgb p = vertical ? image.pixel(x, i) : image.pixel(i, y);
        return qGray(p) < 100;
    };
    const int at = vertical ? y : x, end = vertical ? image.height() : image.width();
    if (!dark(at)) return 0;
    int from = at, to = at;
    while (from > 0 && dark(from - 1)) --from;
    while (to + 1 < end && dark(to + 1)) ++to;
    return to - from + 1;
}

// The faces' lettering stands out from the blue plate: its ink is as red as it is blue
// or redder, while every plate colour is clearly bluer than it is red.
bool isInk(QRgb p) { return qBlue(p) - qRed(p) < 15; }

const QColor kMiddle(160, 199, 239);

}  // namespace

class PictureFacts : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("FrameStrip") << "FrameStrip.png" << QSize(142, 55);
        QTest::newRow("BackgroundTexture") << "BackgroundTexture.png" << QSize(94, 94);
        QTest::newRow("TriangleDiagram") << "TriangleDiagram.png" << QSize(589, 349);
        QTest::newRow("AboutPicture") << "AboutPicture.png" << QSize(460, 581);
        for (const char *face : {"ContinueFace", "ExitFace", "ComputeFace", "BackFace", "OkFace"})
            QTest::newRow(face) << QString(face) + ".png" << QSize(85, 33);
        for (int size : {32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString("icon-%1").arg(size)))
                << QString("icon-%1.png").arg(size) << QSize(size, size);
    }

    // Every raster picture has its size and is fully opaque.
    void sizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = picture(name);
        QCOMPARE(image.size(), size);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 255) QFAIL("a pixel is not opaque");
    }

    void frameStripIsOneColour() {
        const QImage strip = picture("FrameStrip.png");
        expectAll(strip, strip.rect(), QColor(0, 114, 184), "FrameStrip");
    }

    // Turquoise over half the area, medium blue about a quarter, navy the rest; no red.
    void backgroundTextureShares() {
        const QImage texture = picture("BackgroundTexture.png");
        const QColor turquoise(2, 190, 203), blue(2, 73, 160), navy(2, 13, 93);
        int counts[3] = {0, 0, 0};
        int maxRed = 0;
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                const QRgb p = texture.pixel(x, y);
                const int d[3] = {distance(p, turquoise), distance(p, blue), distance(p, navy)};
                ++counts[std::min_element(d, d + 3) - d];
                maxRed = std::max(maxRed, qRed(p));
            }
        }
        const double all = texture.width() * texture.height();
        QVERIFY2(counts[0] / all > 0.5, "turquoise covers half the area or less");
        QVERIFY2(counts[1] / all > 0.18 && counts[1] / all < 0.32, "medium blue is not a quarter");
        QVERIFY2(counts[2] / all > 0.1, "too little navy");
        QVERIFY2(maxRed <= 4, "a pixel has red in it");
    }

    void facePlate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("inkLeft");  // columns where the word should start and end
        QTest::addColumn<int>("inkRight");
        QTest::addColumn<QColor>("letterColour");  // a colour the lettering must show
        QTest::newRow("ContinueFace") << "ContinueFace" << 5 << 78 << QColor(80, 20, 24);
        QTest::newRow("ExitFace") << "ExitFace" << 5 << 78 << QColor(230, 13, 27);
        QTest::newRow("ComputeFace") << "ComputeFace" << 5 << 78 << QColor(0, 0, 0);
        QTest::newRow("BackFace") << "BackFace" << 5 << 78 << QColor(237, 23, 38);
        QTest::newRow("OkFace") << "OkFace" << 27 << 56 << QColor(230, 13, 27);
    }

    // The shared plate: rim, lit bands, shadow bands and middle; the see-through corner;
    // the word where the face puts it, in its colour.
    void facePlate() {
        QFETCH(QString, name);
        QFETCH(int, inkLeft);
        QFETCH(int, inkRight);
        QFETCH(QColor, letterColour);
        const QImage face = picture(name + ".png");
        QCOMPARE(face.size(), QSize(85, 33));

        expectAll(face, QRect(1, 0, 83, 1), QColor(201, 222, 251), "top rim");
        expectAll(face, QRect(0, 1, 1, 31), QColor(157, 193, 249), "left rim");
        expectAll(face, QRect(1, 32, 84, 1), QColor(82, 113, 174), "bottom rim");
        expectAll(face, QRect(84, 1, 1, 31), QColor(84, 113, 163), "right rim");
        expectAll(face, QRect(10, 1, 65, 1), QColor(218, 235, 250), "top highlight, row 1");
        expectAll(face, QRect(1, 10, 1, 13), QColor(196, 224, 248), "left highlight, column 1");
        expectAll(face, QRect(10, 29, 65, 3), QColor(42, 52, 62), "bottom shadow, rows 29-31");
        expectAll(face, QRect(83, 10, 1, 13), QColor(68, 82, 95), "right shadow, column 83");

        // The middle colour is what most of the inner area shows around the word.
        QHash<QRgb, int> inner;
        for (int y = 9; y <= 23; ++y)
            for (int x = 9; x <= 75; ++x) ++inner[face.pixel(x, y)];
        const QRgb common =
            std::max_element(inner.keyValueBegin(), inner.keyValueEnd(), [](auto a, auto b) {
                return a.second < b.second;
            })->first;
        QCOMPARE(rgb(common), rgb(kMiddle));

        // The bottom-left corner's colour occurs nowhere else: it is the see-through colour.
        const QRgb corner = face.pixel(0, 32);
        int sameAsCorner = 0;
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 85; ++x) sameAsCorner += face.pixel(x, y) == corner;
        QCOMPARE(sameAsCorner, 1);

        // The word spans its columns and stands centred between the highlight and the shadow.
        int left = 85, right = -1, top = 33, bottom = -1;
        bool hasColour = false;
        for (int y = 1; y < 32; ++y) {
            for (int x = 1; x < 84; ++x) {
                const QRgb p = face.pixel(x, y);
                if (!isInk(p)) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                hasColour |= distance(p, letterColour) <= 12;
            }
        }
        QVERIFY2(std::abs(left - inkLeft) <= 2 && std::abs(right - inkRight) <= 2,
                 qPrintable(QString("word spans columns %1 to %2").arg(left).arg(right)));
        QVERIFY2(std::abs((top + bottom) / 2.0 - 16) <= 2.5,
                 qPrintable(QString("word spans rows %1 to %2").arg(top).arg(bottom)));
        QVERIFY2(hasColour, qPrintable("no lettering in " + rgb(letterColour)));
    }

    // Where the bands end the middle begins: checked beside the short word "OK", where
    // the plate shows between the bands.
    void plateBandsEnd() {
        const QImage face = picture("OkFace.png");
        expectAll(face, QRect(10, 9, 14, 1), kMiddle, "row 9, where the top highlight ends");
        expectAll(face, QRect(9, 9, 1, 14), kMiddle, "column 9, where the left highlight ends");
        expectAll(face, QRect(10, 23, 14, 1), kMiddle, "row 23, where the bottom shadow starts");
        expectAll(face, QRect(75, 9, 1, 14), kMiddle, "column 75, where the right shadow starts");
        // In between, the bands change colour row by row (column by column) without a step.
        for (int row = 2; row <= 8; ++row)
            QVERIFY(qBlue(face.pixel(15, row)) > qBlue(face.pixel(15, row + 1)) ||
                    qRed(face.pixel(15, row)) > qRed(face.pixel(15, row + 1)));
        for (int row = 24; row <= 29; ++row)
            QVERIFY(qBlue(face.pixel(15, row)) < qBlue(face.pixel(15, row - 1)));
    }

    // The capitals darken towards their lower edges; the black script has a grey sheen.
    void lettersShading() {
        for (const char *name : {"ExitFace.png", "OkFace.png"}) {
            const QImage face = picture(name);
            // Mean redness of the lettering in its upper and its lower rows.
            double red[2] = {0, 0};
            int count[2] = {0, 0};
            for (int y = 1; y < 32; ++y) {
                for (int x = 1; x < 84; ++x) {
                    const QRgb p = face.pixel(x, y);
                    if (!isInk(p) || qRed(p) < 2 * qGreen(p)) continue;
                    const int half = y < 16 ? 0 : 1;
                    red[half] += qRed(p);
                    ++count[half];
                }
            }
            QVERIFY(count[0] > 20 && count[1] > 20);
            QVERIFY2(red[0] / count[0] > red[1] / count[1] + 40,
                     qPrintable(QString("%1: upper %2, lower %3")
                                    .arg(name)
                                    .arg(red[0] / count[0])
                                    .arg(red[1] / count[1])));
        }
        const QImage compute = picture("ComputeFace.png");
        int grey = 0;
        for (int y = 1; y < 32; ++y) {
            for (int x = 1; x < 84; ++x) {
                const QRgb p = compute.pixel(x, y);
                grey += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 70;
            }
        }
        QVERIFY2(grey >= 10, "no grey sheen on the black script");
    }

    // White, two greys and black only; the black is the lettering in the lower right,
    // and the grey sketch reaches into every quarter of the square.
    void programIcon() {
        const QImage icon = picture("icon-32.png");
        const QSet<QRgb> palette = {qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128),
                                    qRgb(0, 0, 0)};
        QRect black;
        int greyInQuarter[4] = {0, 0, 0, 0};
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = icon.pixel(x, y);
                QVERIFY2(palette.contains(p), qPrintable("colour " + rgb(p)));
                if (p == qRgb(0, 0, 0)) black |= QRect(x, y, 1, 1);
                if (p == qRgb(192, 192, 192) || p == qRgb(128, 128, 128))
                    ++greyInQuarter[(y / 16) * 2 + x / 16];
            }
        }
        QVERIFY2(black.top() >= 19 && black.bottom() <= 30, "black outside rows 19-30");
        QVERIFY2(black.left() >= 12, "black lettering not on the right");
        QVERIFY2(std::abs(black.width() - 17) <= 2 && std::abs(black.height() - 12) <= 1,
                 qPrintable(QString("lettering %1 x %2").arg(black.width()).arg(black.height())));
        for (int quarter : greyInQuarter) QVERIFY2(quarter >= 8, "a quarter without the sketch");

        // The theme sizes are the same icon, block by block.
        for (int size : {48, 64, 128, 256}) {
            const QImage big = picture(QString("icon-%1.png").arg(size));
            QCOMPARE(big, icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }

    void triangleDiagram() {
        const QImage t = picture("TriangleDiagram.png");
        const QColor white(255, 255, 255), green(0, 255, 128), covered(128, 128, 255);
        for (QPoint corner : {QPoint(0, 0), QPoint(588, 0), QPoint(0, 348), QPoint(588, 348)})
            expectAll(t, QRect(corner, QSize(1, 1)), white, "corner");
        // Green in the top cell below the apex and in the cells of с and (t₂-t₁) near the
        // base; the cell of m in blue-violet.
        expectAll(t, QRect(290, 35, 9, 9), green, "top cell");
        expectAll(t, QRect(245, 320, 10, 10), green, "cell of с");
        expectAll(t, QRect(530, 320, 10, 10), green, "cell of (t2-t1)");
        expectAll(t, QRect(50, 320, 10, 10), covered, "cell of m");
        expectAll(t, QRect(182, 190, 6, 6), covered, "cell of m, top right");

        // Outline 3 to 4 pixels wide: the base, the half-height line, the two dividers.
        auto outline = [&](int x, int y, bool vertical, const char *what) {
            const int run = darkRun(t, x, y, vertical);
            QVERIFY2(run >= 3 && run <= 5, qPrintable(QString("%1: %2 px").arg(what).arg(run)));
        };
        const int base = 343, half = 174;
        outline(400, base, true, "base");
        outline(240, half, true, "half-height line");
        QVERIFY(std::abs(half - 349 / 2) <= 10);
        for (double share : {1 / 3.0, 0.53}) {
            int x = int(589 * share) - 12;
            while (x < 589 && darkRun(t, x, 330, false) == 0) ++x;
            QVERIFY2(std::abs(x - 589 * share) <= 12, qPrintable(QString("divider at %1").arg(x)));
            outline(x + 1, 330, false, "divider");
        }
    }

    // A vector picture of aspect 0.773, painting nothing around the figure, in filled
    // shapes of the stated colours only.
    void questionPicture() {
        QFile file(":/pictures/QuestionPicture.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(std::round(renderer.viewBoxF().width() / renderer.viewBoxF().height() * 1000),
                 773.0);

        QImage image(177, 225, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        int clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) clear += qAlpha(image.pixel(x, y)) == 0;
        QVERIFY2(clear > image.width() * image.height() / 3, "the figure fills the picture");
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, 0)) == 0 && qAlpha(image.pixel(x, 224)) == 0,
                     "something painted along the top or bottom edge");
        for (int y = 0; y < image.height(); ++y)
            QVERIFY2(qAlpha(image.pixel(0, y)) == 0 && qAlpha(image.pixel(176, y)) == 0,
                     "something painted along a side edge");

        QVERIFY2(!svg.contains("stroke"), "an outline pen is used");
        QSet<QString> fills;
        const QRegularExpression fill("fill=\"(#[0-9a-f]{6})\"");
        for (auto match = fill.globalMatch(QString::fromUtf8(svg)); match.hasNext();)
            fills.insert(match.next().captured(1));
        const QSet<QString> stated = {"#ffffff",
                                      "#000000",
                                      "#79cde1" /* 121,205,225 */,
                                      "#2667ad" /* 38,103,173 */,
                                      "#272e54" /* 39,46,84 */,
                                      "#ff6500" /* 255,101,0 */,
                                      "#744d36" /* 116,77,54 */,
                                      "#cccccc" /* 204,204,204 */};
        QCOMPARE(fills, stated);
    }

    // A head-and-shoulders portrait on a light plain ground: light corners, the figure's
    // darker clothes across the bottom edge.
    void aboutPicture() {
        const QImage about = picture("AboutPicture.png");
        for (QPoint corner : {QPoint(0, 0), QPoint(459, 0), QPoint(0, 300), QPoint(459, 300)})
            QVERIFY2(qGray(about.pixel(corner)) > 200, "the ground is not light");
        int darkOnBottom = 0;
        for (int x = 0; x < 460; ++x) darkOnBottom += qGray(about.pixel(x, 575)) < 140;
        QVERIFY2(darkOnBottom > 300, "no shoulders across the bottom");
    }
};

QTEST_MAIN(PictureFacts)
#include "picture_facts_test.moc"
