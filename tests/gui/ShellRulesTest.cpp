// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's small rules: the program title, the error box text, centring, picture
// fitting and the guard.
#include <QRawFont>
#include <QtTest>

#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"
#include "shell/ErrorBox.h"
#include "shell/Guard.h"
#include "shell/ProgramTitle.h"
#include "shell/controls/TForm.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/desktop/DisplayPlatform.h"
#include "shell/desktop/SystemFonts.h"
#include "shell/look/EmbeddedFaces.h"
#include "shell/look/TextStyles.h"

using namespace physics;

namespace {
// Greedy breaking measured the plain way, the whole candidate line each time: the
// rule a wrapped label must follow, whatever shortcuts it takes.
QStringList ReferenceLines(const QString &text, const QFont &font, qreal limit) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    const int n = int(text.size());
    int lineStart = 0;
    // An empty text still gives one line, the empty string, because the list starts out empty.
    while (lineStart < n || lines.isEmpty()) {
        // lastFit is the end of the last word accepted on this line, -1 until there is one; pos is
        // where the next word starts.
        int lastFit = -1, pos = lineStart;
        while (pos < n) {
            int wordEnd = pos;
            while (wordEnd < n && text[wordEnd] != u' ') ++wordEnd;
            // The first word is taken unmeasured, so one wider than the limit gets a line to
            // itself instead of stalling the loop. A width equal to the limit still fits, and the
            // blanks after the word are not counted.
            if (lastFit >= 0 &&
                metrics.horizontalAdvance(text.mid(lineStart, wordEnd - lineStart)) > limit)
                break;
            // Leading blanks act as an empty first word: with three of them lastFit is 0 and pos
            // moves to 3. If the next word then does not fit together with its blanks, the first
            // line comes out empty.
            lastFit = wordEnd;
            pos = wordEnd;
            while (pos < n && text[pos] == u' ') ++pos;
        }
        // Still -1 only for an empty text, where the loop above never ran.
        if (lastFit < 0) lastFit = pos;
        lines << text.mid(lineStart, lastFit - lineStart);
        // Blanks at a break belong to neither line: "a  b" broken after the a resumes at index 3,
        // the b.
        lineStart = lastFit;
        while (lineStart < n && text[lineStart] == u' ') ++lineStart;
        if (lastFit >= n) break;
    }
    return lines;
}
}  // namespace

class ShellRulesTest : public QObject {
    Q_OBJECT
  private slots:
    void programTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The first character keeps its case and the rest is lowered: PROGRAM becomes Program,
        // while my in the next row stays my.
        QTest::newRow("dos name") << "C:/GAMES/PROGRAM.EXE"
                                  << "Program";
        QTest::newRow("cut at first dot") << "/usr/bin/my.tool.bin"
                                          << "my";
        QTest::newRow("no dot") << "/opt/plavlennia"
                                << "plavlennia";
        QTest::newRow("cyrillic") << "/x/ПРОГРАМА.EXE"
                                  << "Програма";
        QTest::newRow("one letter") << "/x/q"
                                    << "q";
    }
    void programTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ProgramTitleFromPath(path), title);
    }

    // A Wayland session with XWayland runs the program on X11, unless the user chose.
    void displayPlatform_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("wayland socket") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                        << QByteArray(":0") << QByteArray("xcb");
        // The session type alone is enough to count as Wayland, even with no socket named.
        QTest::newRow("wayland session") << QByteArray() << QByteArray() << QByteArray("wayland")
                                         << QByteArray(":1") << QByteArray("xcb");
        // An empty expected platform means that no preference is given.
        QTest::newRow("user's choice wins")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray(":0") << QByteArray();
        QTest::newRow("no XWayland") << QByteArray() << QByteArray("wayland-0")
                                     << QByteArray("wayland") << QByteArray() << QByteArray();
        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11")
                                     << QByteArray(":0") << QByteArray();
    }
    void displayPlatform() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, platform);
        // The four values share one type, so a swapped pair would still compile; their order here
        // must follow the fields of the parameter.
        QCOMPARE(PreferredPlatform({chosen, waylandDisplay, sessionType, x11Display}), platform);
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "Floating point division by zero"
                                << "Floating point division by zero.";
        QTest::newRow("digit") << "Code 7"
                               << "Code 7.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        // The last character is compared by its code: the comma (0x2C) lies below the full stop
        // (0x2E) and gets nothing added, the slash (0x2F) lies above it and does.
        QTest::newRow("comma comes before the stop") << "a,"
                                                     << "a,";
        QTest::newRow("slash comes after it") << "a/"
                                              << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }

    void centring() {
        // Half of the spare room, rounded down: (1024 - 637) / 2 = 193.5 gives 193, and (768 -
        // 470) / 2 = 149.
        QCOMPARE(TForm::CentredPosition({1024, 768}, {637, 470}), QPoint(193, 149));
        // A window larger than the screen would start at -488, -66; both are held at 0 so that its
        // top left corner stays visible.
        QCOMPARE(TForm::CentredPosition({1024, 768}, {2000, 900}), QPoint(0, 0));
        QCOMPARE(TForm::CentredPosition({3840, 1080}, {100, 101}), QPoint(1870, 489));
    }

    // A window lying on the work area stays, one past an edge moves in just enough, one
    // larger than the area keeps its top-left corner on it.
    void keptOnWorkArea() {
        const QRect area(0, 0, 819, 614);
        QCOMPARE(TForm::KeptOnWorkArea({153, 116, 666, 498}, area), QPoint(153, 116));
        QCOMPARE(TForm::KeptOnWorkArea({153, 189, 777, 498}, area), QPoint(42, 116));
        QCOMPARE(TForm::KeptOnWorkArea({-5, -5, 100, 100}, area), QPoint(0, 0));
        QCOMPARE(TForm::KeptOnWorkArea({100, 50, 900, 700}, area), QPoint(0, 0));
        QCOMPARE(TForm::KeptOnWorkArea({900, 600, 100, 100}, QRect(20, 30, 819, 614)),
                 QPoint(739, 544));
    }

    void pictureFitting() {
        using Fit = TImage::Fit;
        // The smaller ratio decides: 265 / 589 is below 161 / 349, so the width is filled and the
        // height becomes 349 * 265 / 589, about 157.
        QCOMPARE(TImage::FittedSize({589, 349}, {265, 161}, Fit::Proportional), QSize(265, 157));
        QCOMPARE(TImage::FittedSize({460, 581}, {81, 97}, Fit::Stretch), QSize(81, 97));
        // Proportional fitting only shrinks; a picture smaller than its box keeps its size.
        QCOMPARE(TImage::FittedSize({50, 40}, {265, 161}, Fit::Proportional), QSize(50, 40));
        // Here the height is the tighter side (100 / 600), in the next line the width (40 / 300).
        QCOMPARE(TImage::FittedSize({300, 600}, {200, 100}, Fit::Proportional), QSize(50, 100));
        QCOMPARE(TImage::FittedSize({300, 600}, {40, 400}, Fit::Proportional), QSize(40, 80));
        QCOMPARE(TImage::FittedSize({94, 94}, {609, 417}, Fit::OwnSize), QSize(94, 94));
    }

    // Each style draws with a face of exactly the built-in version, whether the
    // system's copy is used or, where the system has none, the built-in one (the test
    // runs a second time with a font configuration that knows no fonts).
    void facesAreTheBuiltInOnes() {
        RegisterFonts();
        const FontStyle styles[] = {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic,
                                    FontStyle::BoldItalic};
        for (int i = 0; i < 4; ++i) {
            const QRawFont face = QRawFont::fromFont(SansFont(20, styles[i]));
            QCOMPARE(face.familyName(), QStringLiteral("Liberation Sans"));
            QCOMPARE(face.styleName(), QString::fromLatin1(kEmbeddedFaces[i].style));
            const QByteArray head = face.fontTable("head");
            QVERIFY(head.size() >= 8);
            const quint32 revision = qFromBigEndian<quint32>(head.constData() + 4);
            QCOMPARE(qint64(revision), qint64(kEmbeddedFaces[i].fontVersion));
        }
        const bool bare = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
        for (const EmbeddedFace &face : kEmbeddedFaces) {
            QCOMPARE(SystemHasFace(face.family, face.style, face.fontVersion), !bare);
            QVERIFY(!SystemHasFace(face.family, face.style, face.fontVersion + 1));
        }
    }

    // Wrapped labels break exactly where measuring every candidate line would, over
    // widths in steps of a few pixels, for texts with kerning pairs across blanks
    // ("AV", "Ta", "Yo"), runs of blanks, leading blanks and a word wider than the box.
    void wrapping() {
        RegisterFonts();
        const QStringList texts = {
            QStringLiteral("Тіло (або рідина) масою      ,  що має питому теплоту плавлення      , "
                           "плавиться (або кристалізується). Кількість теплоти дорівнює      ."),
            QStringLiteral("AV AVA To Ta Yo LT AV WA  Ty  P. Fy AV AW V, Y. T: L' AV"),
            QStringLiteral(
                "   Пароутворення — це перехід речовини з рідкого стану в газоподібний."),
            QStringLiteral("Надзвичайнодовгеслово, якого не вміщує жоден рядок"),
        };
        for (const QFont &font :
             {SansFont(24, FontStyle::Bold), SansFont(13), SansFont(20, FontStyle::BoldItalic)})
            for (const QString &text : texts)
                for (int width = 30; width <= 620; width += 3) {
                    TLabel label(nullptr, "wrapped", {0, 0, width, 40}, text,
                                 {.font = font, .wordWrap = true, .autoSize = false});
                    QStringList lines;
                    for (int i = 0; i < label.lineCount(); ++i) lines << label.lineText(i);
                    QCOMPARE(lines, ReferenceLines(text, font, width));
                }
    }

    // A fault ends the handler at the failing step: what it did before stays done,
    // nothing after runs, the box shows the message with its stop, and the unit is clean.
    void guardStopsAtTheFault() {
        SetArithmeticMode();
        QStringList shown;
        // The presenter takes the place of the box and keeps a reference to the local list, hence
        // the reset at the end.
        SetErrorBoxPresenter([&](const QString &, const QString &text) { shown << text; });
        QStringList steps;
        RunGuarded([&] {
            steps << "before";
            RaiseArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
            steps << "after";
        });
        QCOMPARE(steps, QStringList{"before"});
        QCOMPARE(shown, QStringList{"Floating point division by zero."});
        QVERIFY(ArithmeticStateIsClean());
        // A later handler must run normally after a fault and bring up no second box.
        RunGuarded([&] { steps << "next"; });
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(steps, (QStringList{"before", "next"}));
        QCOMPARE(shown.size(), 1);
        SetErrorBoxPresenter({});
    }
};

// The labels and fonts need the application object this macro creates; the moc include follows
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ShellRulesTest)
#include "ShellRulesTest.moc"
