// kivora_sound_bench CANDIDATE: the sound path against the sound server PULSE_SERVER names, one candidate a run
// (stream: the game's one mixed stream; cache: the server's sample cache; old: a connection per sound). Prints
// one Markdown row: start-up cost on the calling thread, time to a ready connection, memory, the latency from
// the call to the server for a lone click and within a burst, the clicks of a burst of ten in a second the
// server took, and the CPU of one click.
#include "assets/movies/MediaResources.h"
#include "bench/sound/OldStreams.h"
#include "bench/sound/SampleCache.h"
#include "platform/movie/MovieCodec.h"
#include "platform/sound/PulseSoundOutput.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class GameStream final : public Candidate {
public:
    bool ready() const override { return output_.connections() > 0; }
    void play(const QByteArray& wav) override { output_.play(wav); }
    int delivered() const override { return output_.started(); }

private:
    platform::PulseSoundOutput output_;
};

std::unique_ptr<Candidate> make(const QString& name) {
    if (name == QLatin1String("stream"))
        return std::make_unique<GameStream>();
    if (name == QLatin1String("cache"))
        return std::make_unique<SampleCache>();
    if (name == QLatin1String("old"))
        return std::make_unique<OldStreams>();
    return nullptr;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double rssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Waits (polling finely, for at most `limit`) until the candidate has delivered `count`; the time it took.
std::optional<Clock::duration> until(const Candidate& c, int count, Clock::duration limit) {
    const auto start = Clock::now();
    while (c.delivered() < count) {
        if (Clock::now() - start > limit)
            return std::nullopt;
        std::this_thread::sleep_for(100us);
    }
    return Clock::now() - start;
}

QByteArray soundOf(int resource) {
    return platform::movie::decodeMovie(customResource(resource)).value().sound;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = app.arguments().value(1);
    const QByteArray click = soundOf(103);
    const QByteArray fanfare = soundOf(110);
    const double rssBefore = rssMb();
    const auto made = Clock::now();
    std::unique_ptr<Candidate> candidate = make(name);
    if (!candidate) {
        std::fprintf(stderr, "usage: kivora_sound_bench stream|cache|old\n");
        return 2;
    }
    const double constructMs = ms(Clock::now() - made);
    while (!candidate->ready() && Clock::now() - made < 5s)
        std::this_thread::sleep_for(100us);
    if (!candidate->ready()) {
        std::fprintf(stderr, "%s: no sound server\n", qPrintable(name));
        return 1;
    }
    const double readyMs = ms(Clock::now() - made);

    // Each sound once, so a cache holds them; then lone clicks, apart enough for a stream to pause between.
    int played = 0;
    for (const QByteArray& s : {click, fanfare}) {
        candidate->play(s);
        until(*candidate, ++played, 5s);
    }
    std::this_thread::sleep_for(2s);
    const double rssAfter = rssMb();
    std::vector<double> lone;
    for (int i = 0; i < 20; ++i) {
        candidate->play(click);
        if (const auto took = until(*candidate, ++played, 2s))
            lone.push_back(ms(*took));
        else
            --played;
        std::this_thread::sleep_for(600ms);
    }
    // The CPU of one click, over its whole life on this side (the stream pauses 300 ms after it), less idling.
    const double idleFrom = cpuMs();
    std::this_thread::sleep_for(1s);
    const double idle = cpuMs() - idleFrom;
    const double clickFrom = cpuMs();
    candidate->play(click);
    std::this_thread::sleep_for(1s);
    const double clickCpu = cpuMs() - clickFrom - idle;
    played = candidate->delivered();

    // Ten clicks in a second, over the fanfare.
    candidate->play(fanfare);
    std::vector<double> burst;
    const int before = played + 1;
    for (int i = 0; i < 10; ++i) {
        const auto asked = Clock::now();
        candidate->play(click);
        if (const auto took = until(*candidate, before + i + 1, 100ms))
            burst.push_back(ms(*took));
        std::this_thread::sleep_until(asked + 100ms);
    }
    std::this_thread::sleep_for(3s);
    const int burstTaken = candidate->delivered() - before;

    std::sort(lone.begin(), lone.end());
    std::sort(burst.begin(), burst.end());
    const auto median = [](const std::vector<double>& v) { return v.empty() ? -1.0 : v[v.size() / 2]; };
    const auto worst = [](const std::vector<double>& v) { return v.empty() ? -1.0 : v.back(); };
    std::printf("| %s | %.2f ms | %.1f ms | %.1f MB | %.2f / %.2f ms | %.2f / %.2f ms | %d of 10 | %.2f ms |\n",
                qPrintable(name), constructMs, readyMs, rssAfter - rssBefore, median(lone), worst(lone), median(burst),
                worst(burst), burstTaken, clickCpu);
    return 0;
}
