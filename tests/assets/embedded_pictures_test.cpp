// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program links in ready to draw are its PNG and SVG pictures: every
// raster picture draws pixel for pixel as the PNG decoded (a face with its see-through
// corner made transparent), straight from the linked-in bytes; the snowman draws as the
// SVG rendered onto the window, at any device pixel ratio. The facts stated in code are
// those of the generator's files, and building the windows reads no picture's pixels.

#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EmbeddedPictures.h"
#include "assets/PixelsFile.h"
#include "shell/StartUp.h"
#include "shell/controls/TImage.h"
#include "shell/look/PictureCatalogue.h"
#include "windows/Forms.h"

namespace {

const EmbeddedPicture *Linked(const QString &name) {
    for (const EmbeddedPicture *picture : embedded_pictures::kAll)
        if (name == QLatin1String(picture->name)) return picture;
    return nullptr;
}

qsizetype Size(const EmbeddedPicture &picture) {
    return qsizetype(picture.bytesPerLine) * picture.height;
}

// The face as a PNG decoder gives it, with every pixel of its bottom-left colour made
// fully transparent, in plain ARGB32: the face the buttons drew before it came ready.
QImage FaceWithSeeThroughCorner(QImage face) {
    face = face.convertToFormat(QImage::Format_ARGB32);
    const QRgb seeThrough = face.pixel(0, face.height() - 1);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) == seeThrough) face.setPixel(x, y, qRgba(0, 0, 0, 0));
    return face;
}

// The picture drawn at its own size over a backdrop of a colour no picture has much of.
QImage DrawnOnBackdrop(const QImage &picture) {
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(QColor(212, 208, 200));
    QPainter painter(&canvas);
    painter.drawImage(0, 0, picture);
    return canvas;
}

QString FirstDifference(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QString("pixel %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

// The question window's sky blue, behind its snowman.
const QColor kSky(166, 202, 240);
constexpr QSize kQuestionBox(177, 225);

QImage Sky(double ratio) {
    QImage image((QSizeF(kQuestionBox) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kSky);
    return image;
}

// The SVG rendered antialiased straight onto the sky at the device pixel ratio.
QImage SvgOnSky(double ratio) {
    QFile file(":/pictures/QuestionPicture.svg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSvgRenderer renderer(file.readAll());
    QImage image = Sky(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), kQuestionBox));
    return image;
}

// A picture box with the snowman, as the question window has it, painted onto the sky
// at the device pixel ratio.
QImage PictureBoxOnSky(const Drawing &drawing, double ratio) {
    QWidget window;
    TImage box(&window, "Image1", QRect(QPoint(0, 0), kQuestionBox), drawing, TImage::Fit::Stretch);
    QImage image = Sky(ratio);
    box.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

struct Difference {
    int largest = 0;  // of any colour channel, 0-255
    double mean = 0;  // over every channel of every pixel
};

Difference Compare(const QImage &a, const QImage &b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) {
                d.largest = std::max(d.largest, c);
                sum += c;
            }
        }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

}  // namespace

class EmbeddedPictures : public QObject {
    Q_OBJECT

  private slots:
    // Start-up, building every window, reads no picture's pixels: the pages that hold
    // nothing but pixels are made unreadable while the windows are built, so a read ends
    // this test with a segmentation fault. It runs first, before any other test makes a
    // picture.
    void buildingReadsNoPixels() {
        const auto &all = embedded_pictures::kAll;
        const long page = sysconf(_SC_PAGESIZE);
        const quintptr first = reinterpret_cast<quintptr>(all[0]->pixels);
        const quintptr last =
            reinterpret_cast<quintptr>(std::end(all)[-1]->pixels) + Size(*std::end(all)[-1]);
        auto *from = reinterpret_cast<void *>((first + page - 1) / page * page);
        const size_t length = (last / page * page) - reinterpret_cast<quintptr>(from);
        QVERIFY(length > 2'000'000);  // all but the edges of the first and last picture
        int hidden = -1, shown = -1;
        StartUp([&] {
            hidden = mprotect(from, length, PROT_NONE);
            CreateForms();
            shown = mprotect(from, length, PROT_READ);
        });
        QCOMPARE(hidden, 0);
        QCOMPARE(shown, 0);
        DestroyForms();
    }

    void rasterPictures_data() {
        QTest::addColumn<PictureName>("name");
        QTest::addColumn<QString>("file");  // without extension
        QTest::addColumn<bool>("face");
        QTest::newRow("FrameStrip") << PictureName::FrameStrip << "FrameStrip" << false;
        QTest::newRow("BackgroundTexture")
            << PictureName::BackgroundTexture << "BackgroundTexture" << false;
        QTest::newRow("TriangleDiagram")
            << PictureName::TriangleDiagram << "TriangleDiagram" << false;
        QTest::newRow("AboutPicture") << PictureName::AboutPicture << "AboutPicture" << false;
        QTest::newRow("ContinueFace") << PictureName::ContinueFace << "ContinueFace" << true;
        QTest::newRow("ExitFace") << PictureName::ExitFace << "ExitFace" << true;
        QTest::newRow("ComputeFace") << PictureName::ComputeFace << "ComputeFace" << true;
        QTest::newRow("BackFace") << PictureName::BackFace << "BackFace" << true;
        QTest::newRow("OkFace") << PictureName::OkFace << "OkFace" << true;
        QTest::newRow("Icon") << PictureName::Icon << "icon-32" << false;
    }

    // Each picture reads its pixels in place from the resource, in the format the program
    // draws, and draws exactly as the PNG decoded and treated as the buttons treat faces.
    void rasterPictures() {
        QFETCH(PictureName, name);
        QFETCH(QString, file);
        QFETCH(bool, face);
        const QImage &embedded = RasterPicture(name);
        QVERIFY(!embedded.isNull());
        QCOMPARE(embedded.format(),
                 face ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const EmbeddedPicture *linked = Linked(file);
        QVERIFY(linked);
        QVERIFY2(embedded.constBits() == linked->pixels, "the pixels were copied");

        QImage png(":/pictures/" + file + ".png");
        QVERIFY(!png.isNull());
        if (face) png = FaceWithSeeThroughCorner(png);
        const QString difference = FirstDifference(DrawnOnBackdrop(embedded), DrawnOnBackdrop(png));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        if (face) {
            QCOMPARE(qAlpha(embedded.pixel(0, embedded.height() - 1)), 0);
            QCOMPARE(qAlpha(embedded.pixel(embedded.width() / 2, 0)), 255);
        }
    }

    void snowman_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("largest");  // bounds of the difference to the SVG rendering
        QTest::addColumn<double>("mean");
        // At 1 and 2 the rendering meets the device pixels one to one: only rounding.
        QTest::newRow("ratio 1") << 1.0 << 3 << 0.05;
        QTest::newRow("ratio 2") << 2.0 << 3 << 0.05;
        // Between them the 2x rendering is scaled down, smoothed: its edges blur a little
        // (largest about 100, mean about 0.6), less than the 2x one unsmoothed (about 170,
        // 1.4) or the 1x one enlarged (about 150, 2.5) would.
        QTest::newRow("ratio 1.5") << 1.5 << 130 << 1.0;
    }

    void snowman() {
        QFETCH(double, ratio);
        QFETCH(int, largest);
        QFETCH(double, mean);
        const Drawing &snowman = QuestionPicture();
        QCOMPARE(snowman.at1x.size(), kQuestionBox);
        QCOMPARE(snowman.at2x.size(), kQuestionBox * 2);
        QVERIFY(snowman.at1x.constBits() == embedded_pictures::QuestionPicture_1x.pixels);
        QVERIFY(snowman.at2x.constBits() == embedded_pictures::QuestionPicture_2x.pixels);
        const QImage reference = SvgOnSky(ratio);
        QVERIFY(!reference.isNull());
        const Difference d = Compare(PictureBoxOnSky(snowman, ratio), reference);
        qInfo("ratio %.1f: largest difference %d, mean %.3f", ratio, d.largest, d.mean);
        QVERIFY2(d.largest <= largest && d.mean <= mean,
                 qPrintable(QString("largest %1, mean %2").arg(d.largest).arg(d.mean)));
    }

    // The facts stated in code and the linked-in pixels are those of the generator's
    // file, header and all; every file the generator writes is linked in.
    void linkedAsTheFileSays_data() {
        QTest::addColumn<const EmbeddedPicture *>("picture");
        for (const EmbeddedPicture *picture : embedded_pictures::kAll)
            QTest::newRow(picture->name) << picture;
    }

    void linkedAsTheFileSays() {
        QFETCH(const EmbeddedPicture *, picture);
        QFile file(QDir(PICTURES_DIR).filePath(QString(picture->name) + ".pixels"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), qsizetype(sizeof(PixelsHeader)) + Size(*picture));
        PixelsHeader header;
        std::memcpy(&header, bytes.constData(), sizeof header);
        QCOMPARE(header.magic, kPixelsMagic);
        QCOMPARE(header.width, picture->width);
        QCOMPARE(header.height, picture->height);
        QCOMPARE(header.bytesPerLine, picture->bytesPerLine);
        QCOMPARE(QImage::Format(header.format), picture->format);
        QVERIFY(std::memcmp(bytes.constData() + sizeof header, picture->pixels,
                            size_t(Size(*picture))) == 0);
        QCOMPARE(reinterpret_cast<quintptr>(picture->pixels) % 64, quintptr(0));
    }

    void everyFileLinked() {
        const QStringList files = QDir(PICTURES_DIR).entryList({"*.pixels"}, QDir::Files);
        QCOMPARE(files.size(), qsizetype(std::size(embedded_pictures::kAll)));
        for (const QString &file : files)
            QVERIFY2(Linked(file.chopped(int(strlen(".pixels")))), qPrintable(file));
    }

    // The pixels lie one after another in the table's order, with no more than the
    // alignment between them, and the pictures the program reads as it starts (the main
    // window's, and the window icon) come first, so that they share pages only with each
    // other.
    void layout() {
        const auto &all = embedded_pictures::kAll;
        for (size_t i = 1; i < std::size(all); ++i) {
            const quintptr end = reinterpret_cast<quintptr>(all[i - 1]->pixels) + Size(*all[i - 1]);
            QCOMPARE(reinterpret_cast<quintptr>(all[i]->pixels), (end + 63) / 64 * 64);
        }
        QSet<QString> first;
        for (size_t i = 0; i < 5; ++i) first << all[i]->name;
        QCOMPARE(first, (QSet<QString>{"FrameStrip", "BackgroundTexture", "ContinueFace",
                                       "ExitFace", "icon-32"}));
    }
};

QTEST_MAIN(EmbeddedPictures)
#include "embedded_pictures_test.moc"
