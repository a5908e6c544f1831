// SPDX-License-Identifier: GPL-3.0-or-later
// Memory in a long lesson, through the real windows as start-up builds them: 2,000
// computations in the heat-of-fusion calculator, then 500 pastes of 10,000 characters
// into one of its entries (select all, Ctrl+V). Prints resident memory and the heap in
// use at the start, the middle (after the computations) and the end, in MiB; then the
// same pastes into a bare line edit, which keeps its whole undo history, for comparison.
// Run it on a desktop (bench/soak/run.sh starts one).
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "shell/StartUp.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit7.h"

namespace {
constexpr int kComputations = 2000;
constexpr int kPastes = 500;
constexpr int kPasteLength = 10000;

double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

double HeapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

struct Sample {
    double resident, heap;
};

Sample Measure(const char *when) {
    QCoreApplication::processEvents();
    const Sample sample{ResidentMiB(), HeapMiB()};
    std::printf("%-44s resident %7.1f MiB   heap in use %7.1f MiB\n", when, sample.resident,
                sample.heap);
    std::fflush(stdout);
    return sample;
}

void Replace(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void Compute(int i) {
    Replace(Form7->Edit2, QString::number(100 + i % 900));
    Replace(Form7->Edit3, QString::number(1 + i % 7));
    QTest::mouseClick(Form7->SpeedButton1, Qt::LeftButton, Qt::NoModifier,
                      Form7->SpeedButton1->rect().center());
    QCoreApplication::processEvents();
}

// Select all and paste, by the keyboard, alternating two texts of the same length.
void Paste(QLineEdit *edit, int i) {
    static const QString texts[2] = {QString(kPasteLength, u'7'), QString(kPasteLength, u'5')};
    QGuiApplication::clipboard()->setText(texts[i % 2]);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

void Pastes(QLineEdit *edit, const char *what) {
    for (int i = 0; i < kPastes; ++i) {
        Paste(edit, i);
        if (i + 1 == kPastes / 2)
            Measure(qPrintable(QStringLiteral("%1: %2 pastes").arg(what).arg(i + 1)));
    }
}
int Fail(const char *what) {
    std::fprintf(stderr, "soak-bench: %s never showed\n", what);
    return 1;
}
}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    StartUp(CreateForms);
    Show(Form1);
    Show(Form7);
    // Unshown windows would measure nothing worth printing.
    if (!QTest::qWaitForWindowExposed(Form7)) return Fail("the heat-of-fusion window");
    Compute(0);  // fonts and first layouts, before anything is counted
    Paste(Form7->Edit2, 0);
    Form7->Edit2->clear();

    std::printf("%d computations, then %d pastes of %d characters (Ctrl+A, Ctrl+V)\n",
                kComputations, kPastes, kPasteLength);
    const Sample start = Measure("start");
    for (int i = 0; i < kComputations; ++i) Compute(i);
    const Sample middle = Measure("middle: after the computations");
    Pastes(Form7->Edit2, "entry");
    const Sample end = Measure("end: after the pastes");
    std::printf("the entry holds %lld characters\n", (long long)Form7->Edit2->text().size());
    Form7->Edit2->clear();
    Measure("entry emptied");
    std::printf(
        "growth: computations %+.1f MiB resident, %+.1f MiB heap; "
        "pastes %+.1f MiB resident, %+.1f MiB heap\n",
        middle.resident - start.resident, middle.heap - start.heap, end.resident - middle.resident,
        end.heap - middle.heap);

    // The same pastes into a bare line edit in a window of its own.
    QLineEdit bare;
    bare.resize(200, 24);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) return Fail("the bare line edit");
    const Sample bareStart = Measure("bare line edit: start");
    Pastes(&bare, "bare line edit");
    const Sample bareEnd = Measure("bare line edit: end");
    const double entryGrowth = end.heap - middle.heap, bareGrowth = bareEnd.heap - bareStart.heap;
    std::printf("heap growth over %d pastes: entry %.1f MiB, bare line edit %.1f MiB (%.0f x)\n",
                kPastes, entryGrowth, bareGrowth,
                entryGrowth > 0.05 ? bareGrowth / entryGrowth : 0.0);
    DestroyForms();
    return 0;
}
