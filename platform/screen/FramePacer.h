// A window's repaints on Wayland wait while the compositor has not yet shown the last one.
#pragma once

#include "platform/clock/Scheduler.h"

#include <QObject>
#include <QRegion>
#include <functional>

class QWindow;

namespace platform {

// Qt paints a widget whenever it is asked, and each flush takes a new buffer while the compositor still holds the
// others: up to five of 32 MiB at 3840 x 2160 under a compositor slower than the repaints. Here a repaint asked for
// while the last is not yet shown is gathered with the others and goes when the compositor answers. A compositor
// sends no answer to a window it has hidden, so what is held goes after `WayOutMs` all the same.
class FramePacer final : public QObject {
public:
    static constexpr int WayOutMs = 1000;

    // `repaint` marks a region of the window, in its logical pixels, for the toolkit to repaint.
    FramePacer(QWindow& window, Scheduler& scheduler, std::function<void(const QRegion&)> repaint);

    // At once, or gathered until the compositor has shown the last repaint.
    void ask(const QRegion& region);
    // The toolkit painted the window; its flush follows.
    void painted();

protected:
    // Watches the window only.
    bool eventFilter(QObject*, QEvent* event) override;

private:
    void answered();

    QWindow& window_;
    std::function<void(const QRegion&)> repaint_;
    // Runs while a paint waits for the compositor's answer.
    Timer wayOut_;
    // An update request of ours is on its way.
    bool asked_ = false;
    QRegion held_;
};

} // namespace platform
