// One whole 180-second game with a dozen orders on virtual time: the rules alone, against a view that shows nothing.
#include "game/GameClock.h"
#include "game/RiskCheck.h"
#include "game/TradeButtons.h"
#include "platform/clock/ClockRandom.h"
#include "platform/clock/Scheduler.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace game;

// Plays a scripted game on virtual time and measures it with two random sources. The view drops
// what the rules draw and passes on only their timer switches, which PlayScriptedGame routes to
// two timers on the virtual scheduler. These timers and the scripted clicks then drive the rules
// until the game stops running.
class NullView final : public TradingView {
public:
    void setCaption(ViewLabel, const QString&) override {}
    void setVisible(ViewControl, bool) override {}
    bool isVisible(ViewControl) const override { return false; }
    void setEnabled(ViewButton, bool) override {}
    // The one setter that acts: without it the rules could not start or stop the timers the
    // benchmark owns. The test lets a call pass while no callback is set.
    void setTimerEnabled(ViewTimer timer, bool on) override {
        if (timerChanged)
            timerChanged(timer, on);
    }
    void clearChart() override {}
    void drawChartLine(int, int, int, int, int, WinColor) override {}
    void markChart(OrderKind, int, int) override {}
    void showGauge(int) override {}
    void setPromptTextPicture(int) override {}
    void setPAL(int, int) override {}
    void setPALVisible(int, bool) override {}
    void setForceSubAmount(int) override {}
    void setAddBailGray() override {}
    void setRiseVisible(int, bool) override {}
    void loadRiseMovie(int, const QString&) override {}
    void playRiseMovie(int) override {}
    void playClickSound() override {}
    bool promptWithBGDone() const override { return true; }
    void setPromptWithBGTicks(int) override {}
    void ShowGameResult() override {}
    void SwitchHelpRank(int) override {}
    void ShowRanks() override {}
    void resetRankHighlight() override {}

    std::function<void(ViewTimer, bool)> timerChanged;
};

struct Click {
    int atSecond;
    const char* releasedName;
    void (*handler)(GameContext&);
};

// Rows must stay in rising order of time, since the playing loop only moves the clock forward from
// one row to the next.
const Click Script[] = {
    {2, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {4, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {6, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {8, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {30, "FrmMain_Img_button_sale_sub1", Img_button_sale_sub_Click},
    {50, "FrmMain_Img_button_sale_add1", Img_button_sale_add_Click},
    {60, "FrmMain_Img_button_sale_add1", Img_button_sale_add_Click},
    {90, "FrmMain_Img_button_buy_sub1", Img_button_buy_sub_Click},
    {100, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {120, "FrmMain_Img_button_sale_sub1", Img_button_sale_sub_Click},
    {150, "FrmMain_Img_button_sale_add1", Img_button_sale_add_Click},
    {170, "FrmMain_Img_button_buy_sub1", Img_button_buy_sub_Click},
};

// Draws spread evenly over [0, 1) by multiples of the golden ratio, at no cost.
class FixedDraws final : public platform::RandomSource {
public:
    void reseed() override {}
    // The count goes up before it is used, so the draws begin 0.618, 0.236 (1.236 less its whole
    // part), 0.854.
    float draw() override { return static_cast<float>(std::fmod(++count_ * 0.6180339887498949, 1.0)); }

private:
    long long count_ = 0;
};

// Scheduler, state and view are new for each run, but the random source is the caller's and
// carries on, so FixedDraws does not restart its sequence between runs.
void PlayScriptedGame(benchmark::State& bench, platform::RandomSource& random) {
    for (auto _ : bench) {
        platform::VirtualScheduler scheduler;
        GameState state;
        NullView view;
        GameContext g{state, view, random};
        platform::Timer paintLine(scheduler, PaintLineIntervalMs, [&] { Timer_PaintLine(g); });
        platform::Timer riskCount(scheduler, RiskCountIntervalMs, [&] { RiskCheck(g); });
        // Set before StartGame, so that timer switches made while the game starts already reach
        // the timers. Other timers are ignored.
        view.timerChanged = [&](ViewTimer timer, bool on) {
            if (timer == ViewTimer::Timer_PaintLine)
                paintLine.setEnabled(on);
            else if (timer == ViewTimer::Timer_RiskCount)
                riskCount.setEnabled(on);
        };
        StartGame(g);
        // advance takes a span, not a moment, hence the subtraction: with the clock at 2500 ms,
        // the row for second 4 advances 4500 - 2500 = 2000 ms.
        for (const Click& click : Script) {
            // Half a second after the clock tick, as a player's click would fall.
            scheduler.advance(click.atSecond * 1000 + 500 - scheduler.nowMs());
            // The handler receives only the context, so the button's name has to be in the state
            // before the call.
            state.PressedButton = QLatin1String(click.releasedName);
            click.handler(g);
        }
        scheduler.runUntil([&] { return !state.GameRunning; }, 1000);
        // Using a result of the game keeps the optimiser from treating it as unneeded.
        benchmark::DoNotOptimize(state.FundUsable);
    }
}

// With the program's clock-seeded source, whose reseed on every price is part of the cost.
void BM_ScriptedGame(benchmark::State& bench) {
    platform::ClockRandom random;
    PlayScriptedGame(bench, random);
}
BENCHMARK(BM_ScriptedGame)->Unit(benchmark::kMicrosecond);

// The rules alone, with draws that cost nothing.
void BM_ScriptedGameFixedDraws(benchmark::State& bench) {
    FixedDraws random;
    PlayScriptedGame(bench, random);
}
BENCHMARK(BM_ScriptedGameFixedDraws)->Unit(benchmark::kMicrosecond);

} // namespace
