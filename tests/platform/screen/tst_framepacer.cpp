// Repaints paced by the compositor: held while it has not shown the last, gathered, and never held for good.
#include "platform/screen/FramePacer.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

using namespace platform;

class TstFramePacer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void repaintGoesAtOnceWhileNothingWaits();
    void repaintsAfterAPaintWaitForTheCompositor();
    void heldRepaintsGoAfterTheWayOut();

private:
    // Counts the update requests that reach it: a widget's window would repaint the whole widget for each.
    class Window final : public QWindow {
    public:
        int updateRequests = 0;

    protected:
        bool event(QEvent* event) override {
            updateRequests += event->type() == QEvent::UpdateRequest;
            return QWindow::event(event);
        }
    };

    void answer() {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window_.get(), &request);
    }

    std::unique_ptr<VirtualScheduler> scheduler_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FramePacer> pacer_;
    std::vector<QRegion> repainted_;
};

void TstFramePacer::init() {
    scheduler_ = std::make_unique<VirtualScheduler>();
    window_ = std::make_unique<Window>();
    repainted_.clear();
    pacer_ = std::make_unique<FramePacer>(*window_, *scheduler_,
                                          [this](const QRegion& region) { repainted_.push_back(region); });
}

void TstFramePacer::cleanup() {
    pacer_.reset();
    window_.reset();
    scheduler_.reset();
}

void TstFramePacer::repaintGoesAtOnceWhileNothingWaits() {
    pacer_->ask(QRect(0, 0, 10, 10));
    pacer_->ask(QRect(20, 0, 10, 10));
    QCOMPARE(repainted_.size(), 2u);
    QCOMPARE(repainted_[1], QRegion(20, 0, 10, 10));
}

void TstFramePacer::repaintsAfterAPaintWaitForTheCompositor() {
    pacer_->ask(QRect(0, 0, 10, 10));
    pacer_->painted();
    pacer_->ask(QRect(0, 0, 5, 5));
    pacer_->ask(QRect(50, 50, 5, 5));
    QCOMPARE(repainted_.size(), 1u);
    answer();
    QCOMPARE(repainted_.size(), 2u);
    QCOMPARE(repainted_[1], QRegion(0, 0, 5, 5) + QRegion(50, 50, 5, 5));
    QCOMPARE(window_->updateRequests, 0);
    // A request the pacer did not ask for is the window's own.
    answer();
    QCOMPARE(window_->updateRequests, 1);
    // Nothing held: the next goes at once, and the way out has nothing left to release.
    pacer_->ask(QRect(1, 1, 1, 1));
    QCOMPARE(repainted_.size(), 3u);
    scheduler_->advance(FramePacer::WayOutMs * 2);
    QCOMPARE(repainted_.size(), 3u);
}

// A compositor sends nothing to a window it has hidden.
void TstFramePacer::heldRepaintsGoAfterTheWayOut() {
    pacer_->painted();
    pacer_->ask(QRect(0, 0, 10, 10));
    scheduler_->advance(FramePacer::WayOutMs - 1);
    QVERIFY(repainted_.empty());
    scheduler_->advance(1);
    QCOMPARE(repainted_.size(), 1u);
    // Released, it waits again only after the next paint.
    pacer_->ask(QRect(0, 0, 10, 10));
    QCOMPARE(repainted_.size(), 2u);
}

QTEST_MAIN(TstFramePacer)
#include "tst_framepacer.moc"
