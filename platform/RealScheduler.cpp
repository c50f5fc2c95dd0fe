// Timers on the Qt event loop. Precise timers keep the one-second game clock free of drift.
#include "platform/RealScheduler.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

RealScheduler::RealScheduler() {
    clock_.start();
}

RealScheduler::~RealScheduler() = default;

bool RealScheduler::doEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return true;
}

void RealScheduler::post(std::function<void()> task) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void RealScheduler::timerChanged(Timer& timer) {
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer.get(), &QTimer::timeout, [&timer] { Scheduler::fire(timer); });
    }
    qtimer->stop();
    if (timer.running())
        qtimer->start(timer.interval());
}

void RealScheduler::timerDestroyed(Timer& timer) {
    timers_.erase(&timer);
}

} // namespace platform
