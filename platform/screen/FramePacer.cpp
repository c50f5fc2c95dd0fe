// The repaints paced by the compositor.
#include "platform/screen/FramePacer.h"

#include <QEvent>
#include <QWindow>

namespace platform {

FramePacer::FramePacer(QWindow& window, Scheduler& scheduler, std::function<void(const QRegion&)> repaint)
    : window_(window), repaint_(std::move(repaint)), wayOut_(scheduler, WayOutMs, [this] { answered(); }) {
    window_.installEventFilter(this);
}

void FramePacer::ask(const QRegion& region) {
    held_ += region;
    if (!wayOut_.enabled())
        answered();
}

void FramePacer::painted() {
    if (wayOut_.enabled())
        return;
    asked_ = true;
    wayOut_.setEnabled(true);
    // Asked after the flush: asked now, the answer could be the one to the repaint before.
    QMetaObject::invokeMethod(
        this, [this] { window_.requestUpdate(); }, Qt::QueuedConnection);
}

bool FramePacer::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest || !asked_)
        return false;
    asked_ = false;
    answered();
    // The answer is ours: a widget's window repaints the whole widget for one.
    return true;
}

void FramePacer::answered() {
    wayOut_.setEnabled(false);
    if (held_.isEmpty())
        return;
    const QRegion region = held_;
    held_ = {};
    repaint_(region);
}

} // namespace platform
