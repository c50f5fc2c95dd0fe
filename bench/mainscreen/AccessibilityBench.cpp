// What naming the trading screen for screen readers costs the 25 ms step in its real window when no reader
// listens: the step with and without the tree made, and the one check each change makes.
#include "mainscreen/MainScreenHarness.h"

#include "platform/screen/QtFormHost.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// One 25 ms step of a game in its window, and what the window does before the program waits (it presents).
// Argument 1: a reader asked for the tree once, so that its nodes exist.
void BM_StepInWindow(benchmark::State& state) {
    platform::FixedDisplay display{QSize(1024, 768)};
    platform::QtFormHost host(display);
    MainScreenHarness h(&host);
    h.startGame();
    h.click(h.frm->Img_button_buy_add);
    h.scheduler.advance(3000);
    if (state.range(0) == 1) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(widget))
                benchmark::DoNotOptimize(tree->childCount());
        }
    }
    for (auto _ : state) {
        h.scheduler.advance(25);
        Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    }
}
BENCHMARK(BM_StepInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The check each drawn change makes before it marks anything for a reader.
void BM_AccessibilityCheck(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QAccessible::isActive());
}
BENCHMARK(BM_AccessibilityCheck);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
