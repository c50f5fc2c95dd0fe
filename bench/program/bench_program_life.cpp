// The whole life of the program on virtual time: start-up, logo, welcome, one full 180-second game with a dozen
// orders clicked through the mouse, the result dialog, the farewell screen and the exit.
#include "mainscreen/FrmMain.h"
#include "program/ScreenForms.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"
#include "support/TestRuntime.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Drives one complete run of the program per benchmark iteration, with a scheduler advanced by
// hand instead of waiting. Each iteration builds its own runtime, folder and Program, so no state
// carries over between runs. Control alternates between clicking a button and advancing time until
// the program reaches the next state.
void click(platform::Form& form, const platform::Control& control) {
    const QPointF centre = control.designRect().center();
    form.mousePress(platform::LeftButton, centre);
    form.mouseRelease(platform::LeftButton, centre);
}

void BM_WholeProgramLife(benchmark::State& state) {
    for (auto _ : state) {
        TestRuntime t(QSize(1920, 1080));
        // A fixed random value keeps the work the same from run to run.
        t.random.fallback = 0.3f;
        QTemporaryDir folder;
        Program program(t.runtime, folder.path(), screenForms());
        ModRunMain::Main(program, [](int, std::function<void(int)>) { return true; });
        const Globals& g = program.globals();
        t.scheduler.runUntil([&] { return g.MainShown; }, 60000);

        FrmMain& frm = program.screenAs<FrmMain>(Screen::Main);
        click(frm, frm.Img_button_start);
        const platform::Control* orders[] = {&frm.Img_button_buy_add, &frm.Img_button_sale_add,
                                             &frm.Img_button_sale_sub, &frm.Img_button_buy_sub};
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 14,000 ms put the last order at 168 s, still inside the 180-second
            // game.
            t.scheduler.advance(14000);
            click(frm, *orders[i % 4]);
        }
        // The game ends through its own clock here; the stop button is not clicked.
        t.scheduler.runUntil([&] { return !frm.state.GameRunning; }, 100000);
        t.scheduler.advance(1000);
        click(frm, frm.Img_button_exit);
        t.scheduler.runUntil([&] { return program.exited(); }, 100000);
        if (!program.exited() || program.exitCode() != 0)
            state.SkipWithError("the program did not end with exit code 0");
    }
}
BENCHMARK(BM_WholeProgramLife)->Unit(benchmark::kMillisecond);

} // namespace
