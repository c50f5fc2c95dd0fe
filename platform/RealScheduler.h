// The program's scheduler: timers on the Qt event loop.
#pragma once

#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace platform {

class RealScheduler final : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;

    std::int64_t nowMs() const override { return clock_.elapsed(); }
    bool doEvents() override;
    void post(std::function<void()> task) override;

protected:
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

private:
    // Timers started within a moment of a beat, at its interval or a whole multiple of it, share its Qt timer, so
    // that they wake the program once, not once each. A multiple fires on every `every`-th beat.
    struct Member {
        Timer* timer;
        int every;
        int countdown;        // beats until it fires
        std::uint64_t joined; // tells a timer restarted during a beat from the one that was due
    };
    struct Beat {
        int interval;
        std::unique_ptr<QTimer> qtimer;
        std::vector<Member> members;
    };
    struct Firing {
        Beat* beat;
        Timer* timer;
    };

    // Makes `timer` fire on every `every`-th tick of `beat`, the first `every` ticks from now.
    void join(Timer& timer, Beat& beat, int every);
    // A beat of its own for `timer`, first firing in `firstMs`.
    void startBeat(Timer& timer, int firstMs);
    void leave(Timer& timer);
    // Milliseconds until `member` of `beat` ticks next.
    static int nextTickMs(const Beat& beat, const Member& member);
    // Gives a member its own beat without moving its next tick.
    void rehome(Beat& beat, Timer& timer);
    void fireBeat(const std::shared_ptr<Beat>& beat);
    // A handler waiting in a nested event loop holds up its Qt timer: the others of its beat go on with their own.
    void releaseWaitingBeats();

    QElapsedTimer clock_;
    std::vector<std::shared_ptr<Beat>> beats_;
    std::map<Timer*, Beat*> beatOf_;
    std::uint64_t joins_ = 0;
    std::vector<Firing> firing_;
    QObject context_;
};

} // namespace platform
