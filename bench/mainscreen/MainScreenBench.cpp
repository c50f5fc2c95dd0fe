// The trading screen: one 25 ms tick during a game, the repaint of what one 25 ms step changes (in a game, and one
// ticker frame while idle, at 1024 x 768 and 1920 x 1080), a full repaint.
#include "mainscreen/MainScreenHarness.h"

#include "platform/forms/PaintWindow.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/ScaledPictures.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <ctime>

namespace {

// Paints `area` of the form into `screen` at a scale of 1.
void paint(const platform::Form& form, QImage& screen, const QRect& area) {
    platform::ScaledPictures pictures; // at a scale of 1 it scales nothing, and keeps no copy of an RGB32 picture
    QPainter painter(&screen);
    platform::Canvas canvas(painter, {}, pictures, area);
    form.paint(canvas);
}

std::int64_t threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A game a few seconds in with two lots open, as a player sees it most of the time.
void playSomeGame(MainScreenHarness& h) {
    h.startGame();
    h.click(h.frm->Img_button_buy_add);
    h.click(h.frm->Img_button_sale_add);
    h.scheduler.advance(3000);
}

void BM_TickDuringGame(benchmark::State& state) {
    MainScreenHarness h;
    playSomeGame(h);
    for (auto _ : state)
        h.frm->AnimationTick();
}
BENCHMARK(BM_TickDuringGame);

// The tick while a trade button is held: it is moved to its pressed place and back on alternate runs.
void BM_TickWithButtonHeld(benchmark::State& state) {
    MainScreenHarness h;
    playSomeGame(h);
    h.press(h.frm->Img_button_buy_add);
    bool held = true;
    for (auto _ : state) {
        h.frm->setMouseIcon(held ? h.frm->press.pressedCursor() : h.frm->press.normalCursor());
        h.frm->AnimationTick();
        held = !held;
    }
}
BENCHMARK(BM_TickWithButtonHeld);

// One 25 ms step of virtual time (the tick, the ticker and whatever else falls due), then the repaint of the
// region it changed into a 1024 x 768 image.
void BM_StepAndRepaint(benchmark::State& state) {
    MainScreenHarness h;
    playSomeGame(h);
    QImage screen(platform::Form::DesignWidth, platform::Form::DesignHeight, QImage::Format_RGB32);
    h.nullHost.takeInvalidated();
    for (auto _ : state) {
        h.scheduler.advance(25);
        const QRect dirty = h.nullHost.takeInvalidated().boundingRect();
        paint(*h.frm, screen, dirty);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_StepAndRepaint)->Unit(benchmark::kMicrosecond);

// One ticker frame on the idle trading screen: 25 ms of virtual time, then the repaint of each changed rectangle as
// the window does it, at the device's resolution, into an image of the window's format. The whole screen is drawn
// once first, as the window's first paint scales its pictures. A repaint is the ticker's dearest path: on screen it
// is mostly copied. `worst_cpu_us` is the dearest frame in CPU time, which the machine's other work does not swell.
void BM_IdleTickerFrame(benchmark::State& state) {
    MainScreenHarness h;
    const QSize device(int(state.range(0)), int(state.range(1)));
    const platform::Placement placement = platform::Placement::fitting(device);
    platform::ScaledPictures pictures;
    QImage screen(device, QImage::Format_RGB32);
    const auto repaint = [&](const QRect& deviceRect) {
        QPainter painter(&screen);
        platform::Canvas canvas(painter, placement, pictures, deviceRect);
        platform::paintWindow(canvas, *h.frm, deviceRect);
    };
    repaint(screen.rect());
    h.nullHost.takeInvalidated();
    std::int64_t worst = 0;
    for (auto _ : state) {
        const std::int64_t start = threadCpuNanoseconds();
        h.scheduler.advance(25);
        for (const QRect& r : h.nullHost.takeInvalidated())
            repaint(placement.touched(r) & screen.rect());
        benchmark::DoNotOptimize(screen.constBits());
        worst = std::max(worst, threadCpuNanoseconds() - start);
    }
    state.counters["worst_cpu_us"] = double(worst) / 1000;
}
BENCHMARK(BM_IdleTickerFrame)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
    MainScreenHarness h;
    playSomeGame(h);
    QImage screen(platform::Form::DesignWidth, platform::Form::DesignHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        paint(*h.frm, screen, platform::Form::DesignArea);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// A whole 180-second game on the trading screen with a dozen orders clicked through the mouse, from the start
// button to the result dialog, on virtual time.
void BM_WholeGameWithForm(benchmark::State& state) {
    for (auto _ : state) {
        MainScreenHarness h;
        h.random.fallback = 0.3f;
        h.startGame();
        const platform::Control* orders[] = {&h.frm->Img_button_buy_add, &h.frm->Img_button_sale_add,
                                             &h.frm->Img_button_sale_sub, &h.frm->Img_button_buy_sub};
        for (int i = 0; i < 12; ++i) {
            h.scheduler.advance(14000);
            h.click(*orders[i % 4]);
        }
        h.scheduler.runUntil([&] { return !h.frm->state.GameRunning; }, 100000);
        benchmark::DoNotOptimize(h.frm->state.FundUsable);
    }
}
BENCHMARK(BM_WholeGameWithForm)->Unit(benchmark::kMillisecond);

} // namespace
