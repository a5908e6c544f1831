// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at a scale factor (1.25, 1.5, 1.75 or 2), as on a high-density screen:
// placed by the same rules in scaled units, drawn at the scaled size with closed frames,
// pictures enlarged without smoothing, text drawn at the full resolution and the red
// letters in their gaps. The screenshots are kept for a look by eye.
#include <QDir>
#include <QtTest>
#include <cmath>

#include "ProgramFixture.h"
#include "shell/controls/TForm.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/look/Palette.h"
#include "shell/look/PictureCatalogue.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"
#include "windows/Unit21.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"

namespace {
QString artifacts;
qreal scale = 1;  // the screen's device pixel ratio

QImage Screenshot(TForm *form, const char *name) {
    const QImage image = form->grab().toImage();
    if (!artifacts.isEmpty())
        image.save(artifacts + "/" + name + "-at-" + QString::number(qRound(scale * 100)) + ".png");
    return image;
}

QSize Scaled(QSize size) { return (QSizeF(size) * scale).toSize(); }

// A box of the client area in device pixels, less the pixels its edges may share with
// what lies around it.
QRect InnerDeviceBox(QRect box) {
    const QRectF onDevice(QPointF(box.topLeft()) * scale, QSizeF(box.size()) * scale);
    return QRect(
        QPoint(int(std::ceil(onDevice.left())), int(std::ceil(onDevice.top()))),
        QPoint(int(std::floor(onDevice.right())) - 1, int(std::floor(onDevice.bottom())) - 1));
}

int PixelsWhere(const QImage &image, QRect box, const std::function<bool(QColor)> &which) {
    int n = 0;
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += which(image.pixelColor(x, y));
    return n;
}

bool Reddish(QColor c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; }
bool Dark(QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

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
    const QPoint at = (QPointF(across) * scale).toPoint();
    return {run(0, at.y(), 1, 0), run(w - 1, at.y(), -1, 0), run(at.x(), 0, 0, 1),
            run(at.x(), h - 1, 0, -1)};
}

// Every device pixel of the band of `thickness` scaled units along each edge of the
// client area (left, right, top, bottom) is frame blue: the frame is closed all round.
// The band is the whole device pixels that the strip covers at any scale.
QString OpenFrame(const QImage &client, QList<int> thickness) {
    const int w = client.width(), h = client.height();
    const QList<int> band = {int(thickness[0] * scale), int(thickness[1] * scale),
                             int(thickness[2] * scale), int(thickness[3] * scale)};
    const QRect sides[] = {{0, 0, band[0], h},
                           {w - band[1], 0, band[1], h},
                           {0, 0, w, band[2]},
                           {0, h - band[3], w, band[3]}};
    for (const QRect &side : sides)
        for (int y = side.top(); y <= side.bottom(); ++y)
            for (int x = side.left(); x <= side.right(); ++x)
                if (client.pixelColor(x, y) != FrameBlue)
                    return QString("device pixel %1,%2 of %3x%4 is %5")
                        .arg(x)
                        .arg(y)
                        .arg(w)
                        .arg(h)
                        .arg(client.pixelColor(x, y).name());
    return {};
}
}  // namespace

class HidpiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        const QScreen *screen = QGuiApplication::primaryScreen();
        scale = screen->devicePixelRatio();
        QVERIFY2(scale > 1, "run with QT_SCALE_FACTOR set");
        // 2048×1536 device pixels, large enough for every window at every scale up to 2.
        const QSize off = QSize(2048, 1536) - Scaled(screen->virtualGeometry().size());
        QVERIFY(qAbs(off.width()) <= 1 && qAbs(off.height()) <= 1);
        StartProgram();
    }
    void init() { StartWithFreshWindows(); }

    // Every window's device pixels are its size times the scale, rounded.
    void everyWindowAtTheScale() {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<TForm *>(w);
            if (!form) continue;
            Show(form);
            QCOMPARE(form->grab().size(), Scaled(form->size()));
            if (form->design().border != TForm::Border::Sizeable)
                QCOMPARE(form->client()->size(), form->design().size);
            if (form != Form1) Close(form);
        }
    }

    // Centring and stored positions are in scaled units: the same numbers as at 1×.
    void placementInScaledUnits() {
        const QRect outer = Form1->frameGeometry();
        const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
        QCOMPARE(outer.topLeft(), TForm::CentredPosition(desktop, outer.size()));
        Form1->N11->trigger();
        QCOMPARE(Form14->frameGeometry().topLeft(), QPoint(192, 114));
        Close(Form14);
    }

    // No device pixel of window colour where a strip lies at 1×: not at the windows'
    // edges, where the box ends inside a device pixel, nor between a strip and the main
    // window's texture.
    void framesClosed_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QList<int>>("thickness");  // left, right, top, bottom at 1×
        QTest::newRow("main") << QStringLiteral("Form1") << QList<int>{9, 13, 0, 15};
        QTest::newRow("question") << QStringLiteral("Form2") << QList<int>{9, 9, 17, 17};
        QTest::newRow("mass") << QStringLiteral("Form3") << QList<int>{9, 9, 13, 17};
        QTest::newRow("heat quantity") << QStringLiteral("Form4") << QList<int>{9, 9, 13, 17};
        QTest::newRow("heat of fusion") << QStringLiteral("Form7") << QList<int>{9, 9, 9, 17};
    }
    void framesClosed() {
        QFETCH(QString, windowName);
        QFETCH(QList<int>, thickness);
        TForm *form = WindowNamed(windowName);
        QVERIFY(form);
        Show(form);
        // The client area as the window draws it (a widget grabbed alone falls on other
        // device pixels): below the menu bar, to the window's right and bottom edges.
        const QImage window = Screenshot(form, qPrintable(form->objectName()));
        const int top = qRound(form->client()->mapTo(form, QPoint(0, 0)).y() * scale);
        const QImage client = window.copy(0, top, window.width(), window.height() - top);
        QVERIFY(qAbs(client.height() - form->client()->height() * scale) < 1);
        const QString open = OpenFrame(client, thickness);
        QVERIFY2(open.isEmpty(), qPrintable(open));
        if (form == Form1) {
            // Strips and texture cover the whole client area.
            const int sky =
                PixelsWhere(client, client.rect(), [](QColor c) { return c == clSkyBlue; });
            QCOMPARE(sky, 0);
        }
        // Measured across the middle, each band is as thick as the scaled strip, rounded.
        const QSize c = form->client()->size();
        const QList<int> measured =
            FrameThickness(client, {c.width() / 2 + 91, c.height() / 2 + 7});
        for (int side = 0; side < 4; ++side) {
            const qreal expected = thickness[side] * scale;
            QVERIFY2(measured[side] >= int(expected) && measured[side] <= std::ceil(expected) + 1,
                     qPrintable(QString("side %1: %2 device pixels, %3 expected")
                                    .arg(side)
                                    .arg(measured[side])
                                    .arg(expected)));
        }
        if (form != Form1) Close(form);
    }

    // The red letters stand in the gaps of their sentences at the device resolution
    // too: in each letter's box red ink and none of the sentence's dark letters, which
    // show just before the gap.
    void gapLettersInTheirGaps_data() {
        QTest::addColumn<QString>("letterName");
        QTest::addColumn<QString>("sentenceName");
        QTest::newRow("Q in Label3") << QStringLiteral("Label18") << QStringLiteral("Label3");
        QTest::newRow("m in Label3") << QStringLiteral("Label17") << QStringLiteral("Label3");
        QTest::newRow("m in Label21") << QStringLiteral("Label22") << QStringLiteral("Label21");
    }
    void gapLettersInTheirGaps() {
        QFETCH(QString, letterName);
        QFETCH(QString, sentenceName);
        auto *letter = ControlNamed<TLabel>(QStringLiteral("Form21"), letterName);
        auto *sentence = ControlNamed<TLabel>(QStringLiteral("Form21"), sentenceName);
        QVERIFY(letter && sentence);
        Show(Form21);
        const QImage client = Form21->client()->grab().toImage();
        if (!artifacts.isEmpty() && letter == Form21->Label18) Screenshot(Form21, "Form21");
        const QRect box = InnerDeviceBox(letter->geometry());
        QVERIFY(PixelsWhere(client, box, Reddish) > 0);
        QCOMPARE(PixelsWhere(client, box, Dark), 0);
        const QRect before(letter->x() - 14, letter->y() + 4, 10, letter->height() - 8);
        QVERIFY(sentence->geometry().intersects(before));
        QVERIFY(PixelsWhere(client, InnerDeviceBox(before), Dark) > 0);
    }

    // Every button shows the face drawn for the scale, one device pixel to one: inside
    // its bevel, each device pixel is the rendering's pixel under it.
    void facesDrawnForTheScale_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("buttonName");
        QTest::newRow("continue") << QStringLiteral("Form1") << QStringLiteral("SpeedButton2");
        QTest::newRow("exit") << QStringLiteral("Form1") << QStringLiteral("SpeedButton1");
        QTest::newRow("compute") << QStringLiteral("Form7") << QStringLiteral("SpeedButton1");
        QTest::newRow("back") << QStringLiteral("Form7") << QStringLiteral("SpeedButton2");
        QTest::newRow("OK") << QStringLiteral("Form8") << QStringLiteral("SpeedButton1");
    }
    void facesDrawnForTheScale() {
        QFETCH(QString, windowName);
        QFETCH(QString, buttonName);
        TForm *form = WindowNamed(windowName);
        auto *button = ControlNamed<TSpeedButton>(windowName, buttonName);
        QVERIFY(form && button);
        Show(form);
        const QImage window = form->grab().toImage();
        const QPoint at = button->mapTo(form, QPoint(0, 0));
        const QImage face = button->face().forRatio(scale);
        QCOMPARE(face.size(), Scaled({85, 33}));
        const QPointF corner = QPointF(at + button->facePosition()) * scale;
        const QPoint origin(qRound(corner.x()), qRound(corner.y()));
        const QRect inner = InnerDeviceBox(QRect(at, button->size()).adjusted(2, 2, -2, -2));
        int differing = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                differing += (window.pixel(x, y) & 0xffffffu) !=
                             (face.pixel(x - origin.x(), y - origin.y()) & 0xffffffu);
        QCOMPARE(differing, 0);
        if (form != Form1) Close(form);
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
        const int left = int(std::ceil(9 * scale)), right = int(618 * scale);
        for (int y = 0; y < 40 * scale; y += 7) {  // above the title's letters
            int runs = 1;
            for (int x = left; x < right; ++x) {
                QVERIFY2(colours.contains(client.pixel(x, y) | 0xff000000u),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
                if (x > left && client.pixel(x, y) != client.pixel(x - 1, y)) ++runs;
            }
            QVERIFY2(runs <= 94, qPrintable(QString("row %1: %2 runs").arg(y).arg(runs)));
        }
    }

    // The snowman is a drawing rendered for its box at ratio 2 as well: at scale 2 it
    // shows that rendering one to one, detail finer than the 1x rendering's pixels.
    void questionPictureAtFullResolution() {
        if (scale != 2) QSKIP("whole device pixels per unit at scale 2 only");
        QCOMPARE(Form2->Image1->size(), QuestionPicture().at1x.size());
        const QImage image = Screenshot(Form2, "offscreen-question");
        const QRect box(Form2->Image1->mapTo(Form2, QPoint(0, 0)), Form2->Image1->size());
        QVERIFY(!BlocksUniform(image, box.adjusted(0, 0, -1, -1)));
    }

    // Text is drawn at the device resolution: its edges fall on odd device pixels too,
    // which a 1× drawing enlarged by 2 never does.
    void textDrawnAtFullResolution() {
        if (scale != 2) QSKIP("whole device pixels per unit at scale 2 only");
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
