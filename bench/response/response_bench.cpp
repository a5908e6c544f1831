// SPDX-License-Identifier: GPL-3.0-or-later
// Response: each window's first showing, from Show to the window painted, in
// milliseconds, beside a bare window of the same size; from a click on the compute button of the
// heat-of-fusion calculator to its results painted, through the real window as start-up builds it,
// in microseconds; and the core's own part of it, the calculation alone. Run it on a desktop (or
// with QT_QPA_PLATFORM=offscreen); it prints medians and spread. With --first-showings it prints
// the first showings only (run.sh runs it many times).
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/calculations.h"
#include "shell/IdlePreparation.h"
#include "shell/StartUp.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TForm.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit7.h"

using namespace physics;

namespace {
// Notes when a widget has been painted, and how often.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;
    int paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
            ++paints;
        }
        return false;
    }
};

struct Summary {
    double median, min, p90, max;
};

Summary Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::size_t(q * double(v.size() - 1))]; };
    return {at(0.5), v.front(), at(0.9), v.back()};
}

struct Showing {
    double ms = 0;   // from the call that shows the window to the window painted
    int paints = 0;  // paints of the window within a quarter of a second of its showing
};

// Shows a window with `show`, times it until `content` has been painted (the loop
// returns only once the painted picture has been handed to the window system), then
// counts the paints that follow while the window settles (the window manager's frame,
// activation).
template <typename ShowIt>
Showing TimeShowing(QWidget *content, ShowIt show) {
    PaintWatch watch(content);
    QElapsedTimer timer;
    timer.start();
    show();
    while (!watch.painted && timer.elapsed() < 5000) QCoreApplication::processEvents();
    Showing result{double(timer.nsecsElapsed()) / 1e6, 0};
    while (timer.elapsed() < 250) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    result.paints = watch.paints;
    return result;
}

// The least any program pays to show a window of this one's size and frame: a bare
// window with the same flags, placed where the program's would be, shown, raised and
// activated.
Showing FloorShowing(const TForm *form) {
    QWidget bare(nullptr, form->windowFlags());
    bare.setWindowTitle(form->windowTitle());
    if (form->design().border == TForm::Border::Sizeable)
        bare.resize(form->size());
    else
        bare.setFixedSize(form->size());
    bare.move(form->pos());
    return TimeShowing(&bare, [&] {
        bare.show();
        bare.raise();
        bare.activateWindow();
    });
}

TForm *FindForm(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return qobject_cast<TForm *>(w);
    return nullptr;
}

// The program's start, as the program makes it, and its main window's first showing;
// then, once the program has built and readied the rest while idle, each other window's
// first showing in the order start-up builds them, each beside a bare window of the same
// size shown the same way just before it. One line per window:
// "showing FormN <program ms> <floor ms> <program paints> <floor paints>".
void FirstShowings() {
    const Showing main = TimeShowing(Form1->client(), [] { Show(Form1); });
    // The program builds and readies the rest in the idle turns after this paint; here they
    // are built at once, after the clock has stopped (run in the loop, one of them would
    // come into the paint's timing, though in the program it follows the picture's flush).
    PrepareAfterFirstPaint(Form1, OtherFormSteps());
    FinishPreparation();
    Form1->hide();
    QCoreApplication::processEvents();
    const Showing mainFloor = FloorShowing(Form1);
    std::printf("showing Form1 %.3f %.3f %d %d\n", main.ms, mainFloor.ms, main.paints,
                mainFloor.paints);
    const char *const order[] = {"Form2",  "Form4",  "Form7",  "Form8",  "Form3",  "Form9",
                                 "Form10", "Form11", "Form12", "Form13", "Form14", "Form15",
                                 "Form16", "Form17", "Form18", "Form19", "Form20", "Form21"};
    for (const char *name : order) {
        TForm *form = FindForm(name);
        if (!form) continue;
        const Showing floor = FloorShowing(form);
        const Showing program = TimeShowing(form->client(), [form] { Show(form); });
        std::printf("showing %s %.3f %.3f %d %d\n", name, program.ms, floor.ms, program.paints,
                    floor.paints);
        form->hide();
        QCoreApplication::processEvents();
    }
}

// One click on the compute button, until both results have been painted and the
// window's picture handed to the window system. In microseconds.
double ClickToPainted(PaintWatch &result, PaintWatch &name) {
    result.painted = name.painted = false;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(Form7->SpeedButton1, Qt::LeftButton, Qt::NoModifier,
                      Form7->SpeedButton1->rect().center());
    // The click has run the handler; the repaint it asked for is already queued.
    while (!(result.painted && name.painted)) QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e3;
}

// The calculation alone, in microseconds per call: the median of batches.
Summary CoreAlone() {
    std::vector<double> batches;
    std::size_t sink = 0;
    constexpr int kCalls = 20000;
    for (int b = 0; b < 25; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i)
            sink += ComputeFusionHeat("680", (i & 1) ? "2" : "2.5").substanceName.size();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        batches.push_back(took.count() / kCalls);
    }
    if (sink == 0) std::puts("");  // keeps the calls from being optimised away
    return Summarise(batches);
}
}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool showingsOnly = argc > 1 && std::strcmp(argv[1], "--first-showings") == 0;
    StartUp(CreateMainForm);
    FirstShowings();
    if (showingsOnly) {
        DestroyForms();
        return 0;
    }
    Show(Form7);
    if (!QTest::qWaitForWindowExposed(Form7)) {
        std::fprintf(stderr, "response bench: the calculator window never appeared\n");
        return 1;
    }
    Form7->Edit2->setText(QStringLiteral("680"));
    PaintWatch result(Form7->Edit1), name(Form7->Label9);

    // Each click alternates the mass, so both results change and must be painted again.
    constexpr int kWarmUps = 50, kClicks = 1000;
    std::vector<double> times;
    for (int i = 0; i < kWarmUps + kClicks; ++i) {
        Form7->Edit3->setText((i & 1) ? QStringLiteral("2") : QStringLiteral("2.5"));
        QCoreApplication::processEvents();  // the entry's own repaint is not part of the click
        const double us = ClickToPainted(result, name);
        if (i >= kWarmUps) times.push_back(us);
    }
    const Summary click = Summarise(times);
    const Summary core = CoreAlone();
    std::printf("platform %s, %d clicks after %d warm-ups\n",
                qPrintable(QGuiApplication::platformName()), kClicks, kWarmUps);
    std::printf("%-34s %10s %10s %10s %10s\n", "", "median", "min", "p90", "max");
    std::printf("%-34s %7.1f us %7.1f us %7.1f us %7.1f us\n", "click -> results painted",
                click.median, click.min, click.p90, click.max);
    std::printf("%-34s %7.2f us %7.2f us %7.2f us %7.2f us\n", "core: ComputeFusionHeat per call",
                core.median, core.min, core.p90, core.max);
    std::printf("frame budget 16 ms: click uses %.2f %% of it; core is %.2f %% of the click\n",
                click.median / 160.0, 100.0 * core.median / click.median);
    DestroyForms();
    return 0;
}
