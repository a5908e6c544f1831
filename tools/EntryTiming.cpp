// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how an entry copes with long texts: a paste of N characters, then 1000
// repeats of a held key, then a computation. Run it by hand on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tools/entry-timing
#include <QClipboard>
#include <QElapsedTimer>

#include "ProgramFixture.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Unit7.h"
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StartProgram();
    Show(Form7);
    for (int size : {1000, 30000, 300000}) {
        Form7->Edit2->clear();
        QGuiApplication::clipboard()->setText(QString(size, u'7'));
        QElapsedTimer t;
        t.start();
        Form7->Edit2->setFocus();
        QTest::keyClick(Form7->Edit2, Qt::Key_V, Qt::ControlModifier);
        const qint64 paste = t.nsecsElapsed();
        t.restart();
        for (int i = 0; i < 1000; ++i) QTest::keyClick(Form7->Edit2, '5');
        const qint64 keys = t.nsecsElapsed();
        t.restart();
        Form7->Edit3->setText("2");
        ClickOn(Form7->SpeedButton1);
        const qint64 compute = t.nsecsElapsed();
        printf(
            "%7d chars: paste %.2f ms, 1000 held-key repeats %.2f ms (%.1f us/key), compute %.2f "
            "ms, errors %lld\n",
            size, paste / 1e6, keys / 1e6, keys / 1e3 / 1000, compute / 1e6,
            (long long)Errors().texts.size());
        Errors().clear();
    }
}
