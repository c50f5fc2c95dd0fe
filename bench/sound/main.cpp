// kivora_sound_bench CANDIDATE [heard]: the sound path against the sound server PULSE_SERVER names, one candidate
// a run (stream: the game's one mixed stream; cache: the server's sample cache; old: a connection per sound).
// Prints one Markdown row: start-up cost on the calling thread, time to a ready connection, memory, the latency
// from the call to the server for a lone click and within a burst, the clicks of a burst of ten in a second the
// server took, and the CPU of one click. With "heard", instead: when lone clicks and the clicks of a burst were
// heard on the monitor of the sink "recorded" (a recorder that changes the sink's latency and the process's CPU,
// so the two are run apart).
#include "assets/movies/MediaResources.h"
#include "bench/sound/MonitorOnsets.h"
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

namespace {

std::vector<double> sorted(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v;
}
double median(const std::vector<double>& v) {
    return v.empty() ? -1.0 : v[v.size() / 2];
}
double worst(const std::vector<double>& v) {
    return v.empty() ? -1.0 : v.back();
}

// Plays every sound once, so that a cache holds it, and lets the server settle.
void warmUp(Candidate& candidate, const QByteArray& click, const QByteArray& fanfare) {
    int played = 0;
    for (const QByteArray& s : {click, fanfare}) {
        candidate.play(s);
        until(candidate, ++played, 5s);
    }
    std::this_thread::sleep_for(2s);
}

// When lone clicks, then the clicks of a burst on their own, were heard after their calls.
void printHeard(const QString& name, Candidate& candidate, const QByteArray& click, const MonitorOnsets& heard) {
    std::vector<double> lone;
    for (int i = 0; i < 20; ++i) {
        const auto asked = Clock::now();
        candidate.play(click);
        std::this_thread::sleep_until(asked + 600ms);
        if (const auto onset = heard.onsetAfter(asked); onset && *onset < 600ms)
            lone.push_back(ms(*onset));
    }
    std::vector<Clock::time_point> asked;
    for (int i = 0; i < 10; ++i) {
        asked.push_back(Clock::now());
        candidate.play(click);
        std::this_thread::sleep_until(asked.back() + 100ms);
    }
    std::this_thread::sleep_for(500ms);
    std::vector<double> burst;
    for (const auto a : asked)
        if (const auto onset = heard.onsetAfter(a); onset && *onset < 100ms)
            burst.push_back(ms(*onset));
    lone = sorted(lone);
    burst = sorted(burst);
    std::printf("| %s | %zu of 20, %.1f / %.1f ms | %zu of 10, %.1f / %.1f ms |\n", qPrintable(name), lone.size(),
                median(lone), worst(lone), burst.size(), median(burst), worst(burst));
}

void printCosts(const QString& name, Candidate& candidate, const QByteArray& click, const QByteArray& fanfare,
                double constructMs, double readyMs, double rssBefore) {
    const double rssAfter = rssMb();
    int played = candidate.delivered();
    std::vector<double> lone;
    for (int i = 0; i < 20; ++i) {
        const auto asked = Clock::now();
        candidate.play(click);
        if (const auto took = until(candidate, ++played, 2s))
            lone.push_back(ms(*took));
        else
            --played;
        std::this_thread::sleep_until(asked + 600ms);
    }
    // The CPU of one click, over its whole life on this side (the stream pauses 300 ms after it), less idling.
    const double idleFrom = cpuMs();
    std::this_thread::sleep_for(1s);
    const double idle = cpuMs() - idleFrom;
    const double clickFrom = cpuMs();
    candidate.play(click);
    std::this_thread::sleep_for(1s);
    const double clickCpu = cpuMs() - clickFrom - idle;

    // Ten clicks in a second, over the fanfare.
    candidate.play(fanfare);
    const int before = candidate.delivered() + 1;
    std::vector<double> burst;
    for (int i = 0; i < 10; ++i) {
        const auto asked = Clock::now();
        candidate.play(click);
        if (const auto took = until(candidate, before + i + 1, 100ms))
            burst.push_back(ms(*took));
        std::this_thread::sleep_until(asked + 100ms);
    }
    std::this_thread::sleep_for(3s);
    const int burstTaken = candidate.delivered() - before;
    lone = sorted(lone);
    burst = sorted(burst);
    std::printf("| %s | %.2f ms | %.1f ms | %.1f MB | %.2f / %.2f ms | %.2f / %.2f ms | %d of 10 | %.2f ms |\n",
                qPrintable(name), constructMs, readyMs, rssAfter - rssBefore, median(lone), worst(lone), median(burst),
                worst(burst), burstTaken, clickCpu);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = app.arguments().value(1);
    const bool listen = app.arguments().value(2) == QLatin1String("heard");
    const QByteArray click = soundOf(103);
    const QByteArray fanfare = soundOf(110);
    MonitorOnsets heard;
    if (listen && !heard.start()) {
        std::fprintf(stderr, "no sink called recorded to listen to\n");
        return 1;
    }
    const double rssBefore = rssMb();
    const auto made = Clock::now();
    std::unique_ptr<Candidate> candidate = make(name);
    if (!candidate) {
        std::fprintf(stderr, "usage: kivora_sound_bench stream|cache|old [heard]\n");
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
    warmUp(*candidate, click, fanfare);
    if (listen)
        printHeard(name, *candidate, click, heard);
    else
        printCosts(name, *candidate, click, fanfare, constructMs, readyMs, rssBefore);
    return 0;
}
