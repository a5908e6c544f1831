// SPDX-License-Identifier: GPL-3.0-or-later
// The magic-triangle window: scrolling instead of moving, the triangle picture in its
// box, the red letters in the gaps of their sentences, and the two formulas in line.
#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/look/Palette.h"
#include "windows/Unit21.h"

namespace {
qreal Baseline(const TLabel *label) { return label->y() + label->baselineAt(0); }

// Each label wholly to the right of the one before it.
void VerifyLeftToRight(const QList<TLabel *> &row) {
    for (int i = 1; i < row.size(); ++i)
        QVERIFY2(row[i - 1]->geometry().right() < row[i]->x(),
                 qPrintable(QStringLiteral("character %1 overlaps the one before").arg(i)));
}

void VerifyOneBaseline(const QList<TLabel *> &letters) {
    for (TLabel *letter : letters) QCOMPARE(Baseline(letter), Baseline(letters.first()));
}

// A subscript stands lower than its letter, and its digit still reaches above the
// letter's baseline.
void VerifySubscript(const TLabel *digit, const TLabel *letter) {
    const QRectF ink = QFontMetricsF(digit->look().font).tightBoundingRect(digit->text());
    QVERIFY(Baseline(digit) > Baseline(letter));
    QVERIFY(Baseline(digit) + ink.top() < Baseline(letter));
    QVERIFY(digit->x() > letter->geometry().right());
}
}  // namespace

class MagicTriangleTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { StartProgram(); }
    void init() {
        StartWithFreshWindows();
        Show(Form21);
        QVERIFY(QTest::qWaitForWindowExposed(Form21));
    }

    void scrollBarsOnlyWhileSmallerThanTheControls() {
        auto *area = Form21->findChild<QScrollArea *>();
        QVERIFY(area);
        const QPoint label9 = Form21->Label9->pos(), label4 = Form21->Label4->pos();
        Form21->resize(300, 200);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // Everything can be reached: the scrolled area covers every control.
        const QRect covered = Form21->client()->childrenRect();
        QVERIFY(QRect(QPoint(0, 0), Form21->client()->size()).contains(covered));

        Form21->resize(1000, 700);
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(Form21->client()->pos(), QPoint(0, 0));  // the rest is left to the background
        QCOMPARE(Form21->Label9->pos(), label9);
        QCOMPARE(Form21->Label4->pos(), label4);
    }

    // The picture covers exactly the top 265 x 157 of its box; the 4 rows below show
    // the window's sky blue. The picture itself has no sky blue in it.
    void triangleDiagramFillsTheTopOfItsBox() {
        TImage *image = Form21->Image1;
        QCOMPARE(image->geometry(), QRect(8, 48, 265, 161));
        const QImage shot = Form21->client()->grab(image->geometry()).toImage();
        for (int y = 0; y < 161; ++y)
            for (int x = 0; x < 265; ++x)
                if ((shot.pixelColor(x, y) == clSkyBlue) != (y >= 157))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }

    void gapLettersStandOverBlanks_data() {
        QTest::addColumn<QString>("letterName");
        QTest::addColumn<QString>("sentenceName");
        QTest::addColumn<int>("gap");  // which run of blanks, in reading order
        QTest::addColumn<int>("blanks");
        QTest::newRow("Q in Label3")
            << QStringLiteral("Label18") << QStringLiteral("Label3") << 0 << 6;
        QTest::newRow("m in Label3")
            << QStringLiteral("Label17") << QStringLiteral("Label3") << 1 << 5;
        QTest::newRow("m in Label21")
            << QStringLiteral("Label22") << QStringLiteral("Label21") << 0 << 6;
    }
    void gapLettersStandOverBlanks() {
        QFETCH(QString, letterName);
        QFETCH(QString, sentenceName);
        auto *letter = ControlNamed<TLabel>(QStringLiteral("Form21"), letterName);
        auto *sentence = ControlNamed<TLabel>(QStringLiteral("Form21"), sentenceName);
        QVERIFY(letter && sentence);
        QFETCH(int, gap);
        QFETCH(int, blanks);
        const QString text = sentence->text();
        int at = -1, found = -1;
        for (int i = 1; i + 1 < text.size() && found < gap; ++i)
            if (text[i] == u' ' && text[i + 1] == u' ' && text[i - 1] != u' ') at = i, ++found;
        QCOMPARE(found, gap);
        QCOMPARE(text.mid(at, blanks), QString(blanks, u' '));
        QVERIFY(text[at + blanks] != u' ');  // the whole run, no longer
        // The run stands inside a drawn line, between two words, not at a line break.
        const QString withNeighbours = sentence->text().mid(at - 1, blanks + 2);
        bool inALine = false;
        for (int line = 0; line < sentence->lineCount(); ++line)
            inALine |= sentence->lineText(line).contains(withNeighbours);
        QVERIFY(inALine);
        const QRectF blank = sentence->textRect(at, blanks).translated(sentence->pos());
        QVERIFY(blank.left() <= letter->x());
        QVERIFY(letter->geometry().right() + 1 <= blank.right());
        QVERIFY(qAbs(Baseline(letter) - (sentence->y() + sentence->baselineAt(at))) <= 0.5);
    }

    void firstFormulaInLine() {
        const auto *f = Form21;
        // Q = m · с ( t 2 - t 1 )
        VerifyLeftToRight({f->Label9, f->Label13, f->Label12, f->Label33, f->Label7, f->Label14,
                           f->Label5, f->Label11, f->Label15, f->Label6, f->Label8, f->Label16});
        VerifyOneBaseline({f->Label9, f->Label13, f->Label12, f->Label7, f->Label14, f->Label5,
                           f->Label15, f->Label6, f->Label16});
        VerifySubscript(f->Label11, f->Label5);
        VerifySubscript(f->Label8, f->Label6);
        // The dot's ink stands within the height of the small letters m and с.
        const QRectF dot = QFontMetricsF(f->Label33->look().font)
                               .tightBoundingRect(".")
                               .translated(0, Baseline(f->Label33));
        const qreal xHeight = QFontMetricsF(f->Label12->look().font).xHeight();
        QVERIFY(dot.bottom() < Baseline(f->Label12) - 2);
        QVERIFY(dot.top() > Baseline(f->Label12) - xHeight + 2);
        QCOMPARE(f->Label7->text(), QStringLiteral("\u0441"));  // the Cyrillic letter
    }

    // m = the numerator over its bar, then the denominator below the bar.
    void secondFormulaInLine() {
        const auto *f = Form21;
        const QList<TLabel *> denominator = {f->Label25, f->Label30, f->Label23, f->Subscript2,
                                             f->Label31, f->Label24, f->Label27, f->Label32};
        VerifyLeftToRight({f->Label28, f->Label29, f->Label26});
        VerifyOneBaseline({f->Label28, f->Label29});
        VerifyLeftToRight(denominator);
        VerifyOneBaseline({f->Label25, f->Label30, f->Label23, f->Label31, f->Label24, f->Label32});
        VerifySubscript(f->Subscript2, f->Label23);
        VerifySubscript(f->Label27, f->Label24);
        QCOMPARE(f->Label25->text(), QStringLiteral("\u0441"));
        // The bar is drawn, and no later label covers it: the denominator lies under it,
        // and the equals sign stands beside it.
        const QImage numerator = f->Label26->grab().toImage();
        int barRow = -1;
        for (int y = 0; y < numerator.height() && barRow < 0; ++y)
            if (numerator.pixelColor(1, y) == clBlue &&
                numerator.pixelColor(numerator.width() - 2, y) == clBlue)
                barRow = y;
        QVERIFY(barRow > 0);
        const int bar = f->Label26->y() + barRow;
        for (const TLabel *label : denominator) {
            QVERIFY(label->y() > bar);
            QVERIFY(label->x() >= f->Label26->x() - 4 &&
                    label->geometry().right() <= f->Label26->geometry().right() + 4);
        }
        QVERIFY(f->Label29->y() < bar && bar < f->Label29->geometry().bottom());
        // The subscript without a name of its own is the last control built.
        QCOMPARE(Form21->client()->children().last(), f->Subscript2);
    }
};

QTEST_MAIN(MagicTriangleTest)
#include "MagicTriangleTest.moc"
