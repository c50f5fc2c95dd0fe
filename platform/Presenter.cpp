// Direct presentation of small changes.
#include "platform/Presenter.h"

#include <algorithm>
#include <cmath>

namespace platform {

QRect Presenter::deviceRect(const QTransform& designToWindow, const QRect& design) {
    const QRect area = designToWindow.mapRect(QRectF(design)).toAlignedRect();
    // Smooth scaling blends the pixels along a scaled edge with their neighbours outside: those repaint too.
    return designToWindow.m11() == 1.0 ? area : area.adjusted(-1, -1, 1, 1);
}

void Presenter::invalidate(const QRect& design) {
    changes_.push_back({deviceRect(window_.designToWindow(), design), {}, false});
}

void Presenter::scroll(const QRect& designSource, QPoint delta) {
    const QTransform t = window_.designToWindow();
    // Only an unscaled design on whole device pixels moves by whole device pixels.
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) {
        invalidate(designSource.translated(delta));
        return;
    }
    const QRect source = designSource.translated(int(t.dx()), int(t.dy()));
    changes_.push_back({source.translated(delta), delta, true});
}

void Presenter::repaintByToolkit(const QRect& device) {
    waitingForToolkit_ += device;
    window_.repaintLater(device);
}

QImage& Presenter::buffer(QSize size) {
    constexpr std::size_t KeptSizes = 8;
    const auto kept = std::find_if(buffers_.begin(), buffers_.end(), [&](const QImage& b) { return b.size() == size; });
    if (kept != buffers_.end())
        return *kept;
    if (buffers_.size() == KeptSizes)
        buffers_.erase(buffers_.begin());
    return buffers_.emplace_back(size, QImage::Format_RGB32);
}

void Presenter::present() {
    if (changes_.empty())
        return;
    const std::vector<Change> changes = std::move(changes_);
    changes_.clear();
    if (!window_.onScreen()) {
        for (const Change& change : changes)
            repaintByToolkit(change.device);
        return;
    }
    QRegion dirty;
    bool sent = false;
    for (const Change& change : changes) {
        const QRect source = change.device.translated(-change.delta);
        // The pixels copied must be those on screen: none of them waiting for a repaint.
        if (!change.copy || !screen_.readable() || dirty.intersects(source) || waitingForToolkit_.intersects(source)) {
            dirty += change.device;
            continue;
        }
        screen_.copy(source, change.delta);
        sent = true;
    }
    dirty &= window_.bounds();
    // A few rectangles apart (the ticker and the tip's hand) go apart, not as the box around them all.
    constexpr int FewRectangles = 4;
    const QRegion parts = dirty.rectCount() <= FewRectangles ? dirty : QRegion(dirty.boundingRect());
    for (const QRect& part : parts) {
        if (qint64(part.width()) * part.height() > screen_.largestPut()) {
            repaintByToolkit(part);
            continue;
        }
        QImage& image = buffer(part.size());
        window_.render(image, part.topLeft());
        screen_.put(part.topLeft(), image);
        sent = true;
    }
    if (sent)
        screen_.flush();
}

} // namespace platform
