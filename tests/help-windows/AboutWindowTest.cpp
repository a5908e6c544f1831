// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: the OK button puts it away, it comes back where it was left, keys
// do nothing, and the card holds its lines on a bevelled panel.
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TPanel.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/look/Palette.h"
#include "windows/Unit8.h"

class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { StartProgram(); }
    void init() { StartWithFreshWindows(); }

    void okHidesAndReopeningKeepsThePlace() {
        Show(Form8);
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        const QPoint moved = Form8->pos() + QPoint(-37, 23);  // the pupil drags it
        Form8->move(moved);
        ClickOn(Form8->SpeedButton1);
        QVERIFY(!Form8->isVisible());
        Show(Form8);
        QVERIFY(Form8->isVisible());
        QCOMPARE(Form8->pos(), moved);

        Show(Form8);  // already on screen: only raised
        QCOMPARE(Form8->pos(), moved);
        int copies = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            copies += qobject_cast<TForm8 *>(w) != nullptr;
        QCOMPARE(copies, 1);
    }

    void enterAndEscapeLeaveItOpen() {
        Show(Form8);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(Form8, key);
            QVERIFY(Form8->isVisible());
        }
        Close(Form8);
    }

    // Every line stands wholly on the card, and no two overlap: the texts fit the card.
    void cardLinesFitAndKeepApart() {
        Show(Form8);  // the lines lay themselves out at the first showing
        const QRect card = Form8->Panel2->rect().adjusted(2, 2, -2, -2);  // inside the bevels
        const QList<QWidget *> items = {
            Form8->Image1, Form8->Label6,  Form8->Label7,  Form8->Label8,  Form8->Comments,
            Form8->Label9, Form8->Label10, Form8->Label11, Form8->Label12, Form8->Label13};
        for (QWidget *a : items) {
            QVERIFY2(card.contains(a->geometry()), qPrintable(a->objectName()));
            for (QWidget *b : items)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " / " + b->objectName()));
        }
        QCOMPARE(Form8->Image1->targetRect(), QRect(0, 0, 81, 97));  // stretched, aspect lost
        // Created, and so stacked, in the card's order.
        QCOMPARE(Form8->Panel2->children(), QObjectList(items.begin(), items.end()));
        Close(Form8);
    }

    // A lowered 1-pixel bevel outside, a raised one directly inside it, then the fill.
    void panelBevels() {
        QWidget host;
        TPanel panel(&host, "Panel", {0, 0, 20, 10}, clRed);
        const QImage image = panel.grab().toImage();
        struct Case {
            QPoint at;
            QColor expected;
        };
        const Case cases[] = {
            {{5, 0}, clBtnShadow()},
            {{0, 5}, clBtnShadow()},  // outer top, left
            {{5, 9}, clBtnHighlight()},
            {{19, 5}, clBtnHighlight()},  // outer bottom, right
            {{5, 1}, clBtnHighlight()},
            {{1, 5}, clBtnHighlight()},  // inner top, left
            {{5, 8}, clBtnShadow()},
            {{18, 5}, clBtnShadow()},  // inner bottom, right
            {{2, 2}, clRed},
            {{17, 7}, clRed},  // the fill
        };
        for (const Case &c : cases)
            QVERIFY2(image.pixel(c.at) == c.expected.rgb(),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(c.at.x()).arg(c.at.y())));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
