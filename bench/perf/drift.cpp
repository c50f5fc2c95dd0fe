// Drift of the one-second game clock: a 1000 ms timer on the real scheduler for 60 s (or argv[1] seconds) of real
// time; prints each tick's lateness against its ideal time and the drift at the end.
#include "platform/clock/RealScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    platform::RealScheduler scheduler;
    QElapsedTimer clock;
    std::int64_t worstLateness = 0;
    std::int64_t lastLateness = 0;
    int fired = 0;
    platform::Timer gameClock(scheduler, 1000);
    gameClock.setHandler([&] {
        ++fired;
        lastLateness = clock.elapsed() - fired * std::int64_t{1000};
        worstLateness = std::max(worstLateness, std::abs(lastLateness));
        std::printf("tick %3d at %6lld ms (%+lld ms)\n", fired, static_cast<long long>(clock.elapsed()),
                    static_cast<long long>(lastLateness));
        if (fired == ticks)
            app.quit();
    });
    clock.start();
    gameClock.setEnabled(true);
    app.exec();
    std::printf("drift after %d ticks: %+lld ms; worst tick: %lld ms off\n", ticks,
                static_cast<long long>(lastLateness), static_cast<long long>(worstLateness));
    return std::abs(lastLateness) < 20 ? 0 : 1;
}
