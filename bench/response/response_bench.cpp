// SPDX-License-Identifier: GPL-3.0-or-later
// Response: each window's first showing, from Show to the window painted, in
// milliseconds; from a click on the compute button of the heat-of-fusion calculator to
// its results painted, through the real window as start-up builds it, in microseconds;
// and the core's own part of it, the calculation alone.
// Run it on a desktop (or with QT_QPA_PLATFORM=offscreen); it prints medians and spread.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/calculations.h"
#include "shell/StartUp.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TForm.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Forms.h"
#include "windows/Unit7.h"

using namespace physics;

namespace {
// Notes when a widget has been painted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) painted = true;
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

// Shows each window for the first time, in the order start-up builds them, and times
// it until the window has been painted; then hides it again.
void FirstShowings() {
    const char *const order[] = {"Form1",  "Form2",  "Form4",  "Form7",  "Form8",
                                 "Form3",  "Form9",  "Form10", "Form11", "Form12",
                                 "Form13", "Form14", "Form15", "Form16", "Form17",
                                 "Form18", "Form19", "Form20", "Form21"};
    std::printf("%-34s", "first showing -> painted, ms:");
    double total = 0;
    for (const char *name : order) {
        TForm *form = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name)) form = qobject_cast<TForm *>(w);
        if (!form) continue;
        PaintWatch painted(form->client());  // the scrolled window's client is its content
        QElapsedTimer timer;
        timer.start();
        Show(form);
        while (!painted.painted && timer.elapsed() < 5000) QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        std::printf(" %s %.1f", name + 4, ms);
        form->hide();
        QCoreApplication::processEvents();
    }
    std::printf("; all %.1f\n", total);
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
    StartUp(CreateForms);
    FirstShowings();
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
