// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at a scale factor of 2, as on a high-density screen: placed by the same
// rules in scaled units, drawn at twice the size, pictures enlarged without smoothing
// and text drawn at the full resolution. The screenshots are kept for a look by eye.
#include <QDir>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/TForm.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/look/Palette.h"
#include "shell/look/PictureCatalogue.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"
#include "windows/Unit7.h"
#include "windows/Unit9.h"

namespace {
QString artifacts;

QImage Screenshot(TForm *form, const char *name) {
    const QImage image = form->grab().toImage();
    if (!artifacts.isEmpty()) image.save(artifacts + "/" + name + ".png");
    return image;
}

// Whether every 2×2 block of device pixels that starts on an even pixel inside the
// logical rectangle has one colour, as when a 1× drawing is merely enlarged.
bool BlocksUniform(const QImage &image, QRect logical) {
    logical &= QRect(QPoint(0, 0), image.size() / 2);
    for (int y = logical.top() * 2; y <= logical.bottom() * 2; y += 2)
        for (int x = logical.left() * 2; x <= logical.right() * 2; x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

// The frame's blue band along each edge (left, right, top, bottom), in device pixels,
// measured across the client area at the logical points the 1× look test uses.
QList<int> FrameThickness(const QImage &image, QPoint across) {
    auto run = [&](int x, int y, int dx, int dy) {
        int n = 0;
        for (; image.rect().contains(x, y) && image.pixelColor(x, y) == FrameBlue; x += dx, y += dy)
            ++n;
        return n;
    };
    const int w = image.width(), h = image.height();
    return {run(0, across.y() * 2, 1, 0), run(w - 1, across.y() * 2, -1, 0),
            run(across.x() * 2, 0, 0, 1), run(across.x() * 2, h - 1, 0, -1)};
}
}  // namespace

class HidpiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry().size(), QSize(1024, 768));
        StartProgram();
        Show(Form1);
    }

    void everyWindowIsTwiceTheSize() {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<TForm *>(w);
            if (!form) continue;
            QCOMPARE(form->grab().size(), form->size() * 2);
        }
    }

    // Centring and stored positions are in scaled units: the same numbers as at 1×.
    void placementInScaledUnits() {
        const QRect outer = Form1->frameGeometry();
        QCOMPARE(outer.topLeft(), TForm::CentredPosition({1024, 768}, outer.size()));
        Form1->N11->trigger();
        QCOMPARE(Form14->frameGeometry().topLeft(), QPoint(192, 114));
        Close(Form14);
    }

    void framesAreTwiceAsThick() {
        const QImage main = Screenshot(Form1, "offscreen-main")
                                .copy(QRect(Form1->client()->mapTo(Form1, QPoint(0, 0)) * 2,
                                            Form1->client()->size() * 2));
        const QSize c = Form1->client()->size();
        QCOMPARE(FrameThickness(main, {c.width() / 2 + 91, c.height() / 2 + 7}),
                 (QList<int>{18, 26, 0, 30}));
        Show(Form7);
        const QImage fusion = Form7->client()->grab().toImage();
        const QSize f = Form7->client()->size();
        QCOMPARE(FrameThickness(fusion, {f.width() / 2 + 91, f.height() / 2 + 7}),
                 (QList<int>{18, 18, 18, 34}));
        Close(Form7);
    }

    // The 94×94 background texture stretched over 609×417 scaled units: unsmoothed, a
    // row of the screenshot shows only the picture's own colours, in at most 94 runs.
    void picturesEnlargedWithoutSmoothing() {
        const QImage client = Form1->client()->grab().toImage();
        const QImage texture =
            RasterPicture(PictureName::BackgroundTexture).convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x) colours.insert(texture.pixel(x, y));
        for (int y = 0; y < 80; y += 7) {  // above the title's letters
            int runs = 1;
            for (int x = 9 * 2; x < 618 * 2; ++x) {
                QVERIFY2(colours.contains(client.pixel(x, y) | 0xff000000u),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
                if (x > 9 * 2 && client.pixel(x, y) != client.pixel(x - 1, y)) ++runs;
            }
            QVERIFY2(runs <= 94, qPrintable(QString("row %1: %2 runs").arg(y).arg(runs)));
        }
    }

    // The snowman is a drawing rendered for its box at ratio 2 as well: at scale 2 it
    // shows that rendering one to one, detail finer than the 1x rendering's pixels.
    void questionPictureAtFullResolution() {
        QCOMPARE(Form2->Image1->size(), QuestionPicture().at1x.size());
        const QImage image = Screenshot(Form2, "offscreen-question");
        const QRect box(Form2->Image1->mapTo(Form2, QPoint(0, 0)), Form2->Image1->size());
        QVERIFY(!BlocksUniform(image, box.adjusted(0, 0, -1, -1)));
    }

    // Text is drawn at the device resolution: its edges fall on odd device pixels too,
    // which a 1× drawing enlarged by 2 never does.
    void textDrawnAtFullResolution() {
        Form1->N17->trigger();
        QVERIFY(Form9->isVisible());
        const QImage image = Screenshot(Form9, "offscreen-definition");
        const QRect box(Form9->Label10->mapTo(Form9, QPoint(0, 0)), Form9->Label10->size());
        QVERIFY(!BlocksUniform(image, box.adjusted(0, 0, -1, -1)));
        Close(Form9);
    }
};

// hidpi-look [ARTIFACTS_DIR [QtTest options and test functions]]
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QStringList testArguments{QString::fromLocal8Bit(argv[0])};
    if (argc > 1) {
        artifacts = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(artifacts);
        for (int i = 2; i < argc; ++i) testArguments << QString::fromLocal8Bit(argv[i]);
    }
    HidpiTest test;
    return QTest::qExec(&test, testArguments);
}

#include "HidpiTest.moc"
