// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows look like, pixel by pixel: frame strips, the open top of the main
// window, the big letters in the statement's gaps, the definition boxes, and the
// classic look of the standard controls.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TRadioButton.h"
#include "shell/look/Palette.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit21.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"
#include "windows/Unit9.h"

namespace {
QRgb Standard(QPalette::ColorRole role) { return QApplication::palette().color(role).rgb(); }

// How many pixels of the image are the windows' sky blue.
int SkyBluePixels(const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == clSkyBlue;
    return n;
}

bool IsFrameBlue(const QImage &image, int x, int y) { return image.pixelColor(x, y) == FrameBlue; }

// The thickness of the blue band along each edge, measured across the middle.
QList<int> FrameThickness(TForm *form) {
    const QImage image = form->client()->grab().toImage();
    const int w = image.width(), h = image.height();
    auto run = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (x >= 0 && y >= 0 && x < w && y < h && IsFrameBlue(image, x, y)) {
            ++n;
            x += dx;
            y += dy;
        }
        return n;
    };
    return {run(0, h / 2 + 7, 1, 0), run(w - 1, h / 2 + 7, -1, 0), run(w / 2 + 91, 0, 0, 1),
            run(w / 2 + 91, h - 1, 0, -1)};
}
}  // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { StartProgram(); }
    void init() { StartWithFreshWindows(); }

    void frameThicknesses_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("thickness");  // left, right, top, bottom
        QTest::newRow("question") << "Form2" << QList<int>{9, 9, 17, 17};
        QTest::newRow("mass") << "Form3" << QList<int>{9, 9, 13, 17};
        QTest::newRow("heat quantity") << "Form4" << QList<int>{9, 9, 13, 17};
        QTest::newRow("heat of fusion") << "Form7" << QList<int>{9, 9, 9, 17};
    }
    void frameThicknesses() {
        QFETCH(QString, window);
        QFETCH(QList<int>, thickness);
        TForm *form = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window) form = static_cast<TForm *>(w);
        QVERIFY(form);
        QCOMPARE(FrameThickness(form), thickness);
        const QImage image = form->client()->grab().toImage();
        for (QPoint corner :
             {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
              QPoint(image.width() - 1, image.height() - 1)})
            QVERIFY(IsFrameBlue(image, corner.x(), corner.y()));
    }

    // The main window is open at the top; the texture covers the first two rows of the
    // bottom strip between the side strips.
    void mainWindowEdges() {
        const QImage image = Form1->client()->grab().toImage();
        QVERIFY(!IsFrameBlue(image, 300, 416));
        QCOMPARE(image.pixelColor(300, 416).red(), 2);  // the texture has no red in it
        QVERIFY(IsFrameBlue(image, 300, 417));
        QVERIFY(IsFrameBlue(image, 4, 415));
        QVERIFY(IsFrameBlue(image, 620, 415));
        for (int x = 9; x <= 617; x += 8)
            QVERIFY2(!IsFrameBlue(image, x, 0), qPrintable(QString::number(x)));
        QCOMPARE(FrameThickness(Form1), (QList<int>{9, 13, 0, 15}));
    }

    // m, L and Q each stand on a run of six blanks of the wrapped statement, in that order.
    void bigLettersStandInTheGaps() {
        const QString gap(6, u' ');
        const QString text = Form1->Label2->text();
        int from = 0;
        for (TLabel *letter : {Form1->Label1, Form1->Label7, Form1->Label6}) {
            const int at = int(text.indexOf(gap, from));
            QVERIFY(at > 0);
            from = at + 6;
            const QRectF run = Form1->Label2->textRect(at, 6).translated(Form1->Label2->pos());
            const QRectF box = letter->geometry();
            QVERIFY2(run.left() <= box.left() && box.right() <= run.right() + 1,
                     qPrintable(letter->text()));
            const qreal baseline = Form1->Label2->y() + Form1->Label2->baselineAt(at);
            QCOMPARE(qRound(letter->y() + letter->baselineAt(0)), qRound(baseline));
        }
    }

    // Each fraction bar (a numerator's underline) lies clear of the letters: a row of
    // background right above it, under the numerator's lowest ink (the tail of the big
    // Q, the legs of Д), and right below it, over the denominator.
    void fractionBarsLieClear_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("numeratorName");
        QTest::newRow("m = Q / L") << QStringLiteral("Form3") << QStringLiteral("Label9");
        QTest::newRow("L = Q / m") << QStringLiteral("Form7") << QStringLiteral("Label10");
        QTest::newRow("m = Q / c(t2 - t1)")
            << QStringLiteral("Form21") << QStringLiteral("Label26");
        QTest::newRow("kJ / kg, mass") << QStringLiteral("Form3") << QStringLiteral("Label34");
        QTest::newRow("kJ / kg, heat quantity")
            << QStringLiteral("Form4") << QStringLiteral("Label34");
        QTest::newRow("kJ / kg, heat of fusion")
            << QStringLiteral("Form7") << QStringLiteral("Label34");
    }
    void fractionBarsLieClear() {
        QFETCH(QString, window);
        QFETCH(QString, numeratorName);
        TForm *form = WindowNamed(window);
        auto *numerator = ControlNamed<TLabel>(window, numeratorName);
        QVERIFY(form && numerator);
        Show(form);
        const QImage image = form->client()->grab().toImage();
        const QColor ink = numerator->look().color;
        const int left = numerator->x(), right = numerator->x() + numerator->width();
        auto inkIn = [&](int y) {  // pixels of the row under the numerator not background
            int n = 0;
            for (int x = left; x < right; ++x) n += image.pixelColor(x, y) != clSkyBlue;
            return n;
        };
        // The bar: the first rows, from the numerator's top, drawn across its width.
        int top = numerator->y();
        auto isBar = [&](int y) {
            int n = 0;
            for (int x = left; x < right; ++x) n += image.pixelColor(x, y) == ink;
            return n >= (right - left) * 8 / 10;
        };
        const int end = numerator->y() + numerator->height() + 20;
        while (top < end && !isBar(top)) ++top;
        QVERIFY2(top < end, "no bar under the numerator");
        int bottom = top;
        while (isBar(bottom + 1)) ++bottom;
        QCOMPARE(inkIn(top - 1), 0);
        QCOMPARE(inkIn(bottom + 1), 0);
        // Letters stand above and below it, within a letter's height.
        int above = 0, below = 0;
        for (int d = 2; d < 40; ++d) {
            above += inkIn(top - d);
            below += inkIn(bottom + d);
        }
        QVERIFY(above > 0);
        QVERIFY(below > 0);
        Close(form);
    }

    // Edit boxes, lists and radio buttons write in their window's default font, 11 px
    // Liberation Sans, once the window is shown; the menu bar keeps the system's font.
    void controlsTakeTheWindowFont() {
        Show(Form4);
        Show(Form2);
        for (QWidget *control :
             {static_cast<QWidget *>(Form4->Edit1), static_cast<QWidget *>(Form4->ComboBox1),
              static_cast<QWidget *>(Form2->RadioButton1)}) {
            QCOMPARE(control->font().family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(control->font().pixelSize(), 11);
            QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
        }
        QCOMPARE(Form1->MainMenu1->font().family(), QApplication::font().family());
        QCOMPARE(Form1->MainMenu1->font().pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(Form1->MainMenu1->font().styleStrategy(), QApplication::font().styleStrategy());
        Close(Form2);
        Close(Form4);
    }

    // A definition stands on its own sky-blue box that fits its text within the stored
    // width, on the desktop colour.
    void definitionBox() {
        TLabel *label = Form9->Label10;
        QCOMPARE(label->pos(), QPoint(8, 8));
        QVERIFY(label->width() <= 353);
        QVERIFY(label->lineCount() >= 2);
        const QImage image = Form9->client()->grab().toImage();
        QCOMPARE(image.pixelColor(label->x() + 1, label->y() + 1), clSkyBlue);
        QCOMPARE(image.pixelColor(2, 2), clBackground());
        QCOMPARE(image.pixelColor(label->x() + label->width() + 1, label->y() + 1), clBackground());
    }

    // The controls are drawn by the classic "Windows" style: an edit box has the
    // two-pixel sunken frame, dark above and left, light below and right, in the
    // standard colours and not the window's sky blue.
    void editBoxesAreSunken() {
        const QStyle *style = QApplication::style();
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
            style = proxy->baseStyle();
        QCOMPARE(style->name(), QStringLiteral("windows"));
        Show(Form4);
        const QImage image = Form4->Edit1->grab().toImage();
        const int w = image.width(), h = image.height();
        QCOMPARE(image.pixel(w / 2, 0), Standard(QPalette::Dark));
        QCOMPARE(image.pixel(0, h / 2), Standard(QPalette::Dark));
        QCOMPARE(image.pixel(w / 2, 1), Standard(QPalette::Shadow));
        QCOMPARE(image.pixel(w / 2, h - 1), Standard(QPalette::Light));
        QCOMPARE(image.pixel(w - 1, h / 2), Standard(QPalette::Light));
        QCOMPARE(image.pixel(w / 2, h - 2), Standard(QPalette::Button));
        QCOMPARE(image.pixel(w - 2, h / 2), Standard(QPalette::Button));
        QCOMPARE(SkyBluePixels(Form4->ComboBox1->grab().toImage()), 0);
        Close(Form4);
    }

    // The menu bar, its empty end included, and its drop-downs take the standard
    // button colour, not the main window's sky blue.
    void menuInStandardColours() {
        QMenuBar *bar = Form1->MainMenu1;
        const QImage image = bar->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2),
                 Standard(QPalette::Button));
        QCOMPARE(SkyBluePixels(image), 0);
        Form1->N2->popup(Form1->mapToGlobal(QPoint(0, bar->height())));
        const QImage menu = Form1->N2->grab().toImage();
        Form1->N2->hide();
        QCOMPARE(menu.pixel(menu.width() - 4, menu.height() / 2), Standard(QPalette::Button));
        QCOMPARE(SkyBluePixels(menu), 0);
    }

    // The magic-triangle window made smaller than its content shows classic scroll
    // bars in the standard colours.
    void scrollBarsAreClassic() {
        Show(Form21);
        const QSize size = Form21->size();
        Form21->resize(400, 300);
        QApplication::processEvents();
        int shown = 0;
        for (QScrollBar *bar : Form21->findChildren<QScrollBar *>()) {
            if (!bar->isVisible()) continue;
            ++shown;
            // Its arrow buttons are raised: light inside the top-left edge, dark and
            // then black along the bottom-right one.
            const QImage image = bar->grab().toImage();
            const int w = image.width(), h = image.height();
            QCOMPARE(image.pixel(0, 0), Standard(QPalette::Button));
            QCOMPARE(image.pixel(1, 1), Standard(QPalette::Light));
            QCOMPARE(image.pixel(w - 1, h - 1), Standard(QPalette::Shadow));
            QCOMPARE(image.pixel(w - 2, h - 2), Standard(QPalette::Dark));
            QCOMPARE(SkyBluePixels(image), 0);
        }
        Form21->resize(size);
        Close(Form21);
        QCOMPARE(shown, 2);
    }

    // A radio button has no caption: its round mark fills its stored box, and a click
    // anywhere in the box, its corners included, marks it.
    void radioButtonsFillTheirBoxes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Q, bottom-right corner")
            << "RadioButton2" << QSize(17, 17) << QPoint(16, 16) << "Form4";
        QTest::newRow("m, top-left corner")
            << "RadioButton1" << QSize(17, 17) << QPoint(0, 0) << "Form3";
        QTest::newRow("L, right edge")
            << "RadioButton5" << QSize(17, 16) << QPoint(16, 8) << "Form7";
    }
    void radioButtonsFillTheirBoxes() {
        QFETCH(QString, button);
        QFETCH(QSize, box);
        QFETCH(QPoint, click);
        QFETCH(QString, opens);
        Show(Form2);
        auto *radio = Form2->client()->findChild<TRadioButton *>(button);
        QVERIFY(radio && !radio->isChecked());
        QCOMPARE(radio->size(), box);
        // The ring reaches within a pixel of every edge of the box.
        const QImage image = radio->grab().toImage();
        const int w = image.width(), h = image.height();
        for (QPoint edge :
             {QPoint(w / 2, 1), QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w / 2, h - 2)})
            QVERIFY2(image.pixelColor(edge) != clSkyBlue,
                     qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
        ClickOn(radio, click);
        QVERIFY(radio->isChecked());
        QVERIFY(!Form2->isVisible());
        TForm *opened = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == opens) opened = qobject_cast<TForm *>(w);
        QVERIFY(opened && opened->isVisible());
        Close(opened);
    }

    // The error box's buttons show their word alone, without the theme's icons. The box
    // is application-modal and gone once answered.
    void errorBoxButtonsHaveNoIcons() {
        SetErrorBoxPresenter(nullptr);
        int buttons = 0, withIcons = 0;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer watcher;  // looks at the box once it is up, then dismisses it
        connect(&watcher, &QTimer::timeout, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box) return;
            watcher.stop();
            modality = box->windowModality();
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
                ++buttons;
                withIcons += !button->icon().isNull();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        watcher.start(10);
        ErrorBox(QStringLiteral("Floating point division by zero"));
        QTRY_VERIFY(buttons > 0);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        RecordErrors();
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(withIcons, 0);
    }
};

QTEST_MAIN(LookTest)
#include "LookTest.moc"
