// The program's scheduler: timers on the Qt event loop.
#pragma once

#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <map>
#include <memory>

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
    QElapsedTimer clock_;
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace platform
