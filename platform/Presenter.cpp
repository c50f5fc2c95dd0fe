// Direct presentation of small changes.
#include "platform/Presenter.h"

#include <algorithm>
#include <cstring>

namespace platform {

QRect Presenter::deviceRect(const QTransform& designToWindow, const QRect& design) {
    const QRect area = designToWindow.mapRect(QRectF(design)).toAlignedRect();
    // Smooth scaling blends the pixels along a scaled edge with their neighbours outside: those repaint too.
    return designToWindow.m11() == 1.0 ? area : area.adjusted(-1, -1, 1, 1);
}

std::optional<QPoint> Presenter::unscaledOrigin() const {
    const QTransform t = window_.designToWindow();
    // The components, not type(): that works the type out afresh each frame.
    const bool translation = t.m11() == 1.0 && t.m22() == 1.0 && t.m12() == 0.0 && t.m21() == 0.0 && t.m13() == 0.0 &&
                             t.m23() == 0.0 && t.m33() == 1.0;
    const QPoint origin(int(t.dx()), int(t.dy()));
    if (!translation || t.dx() != origin.x() || t.dy() != origin.y())
        return std::nullopt;
    return origin;
}

void Presenter::invalidate(const QRect& design) {
    changes_.push_back({Kind::Repaint, deviceRect(window_.designToWindow(), design), {}, {}, {}});
}

void Presenter::scroll(const QRect& designSource, QPoint delta) {
    // Only an unscaled design on whole device pixels moves by whole device pixels.
    const std::optional<QPoint> origin = unscaledOrigin();
    if (!origin) {
        invalidate(designSource.translated(delta));
        return;
    }
    changes_.push_back({Kind::Copy, designSource.translated(*origin + delta), delta, {}, {}});
}

void Presenter::reveal(const QRect& design, const QImage& picture, QPoint from) {
    const std::optional<QPoint> origin = unscaledOrigin();
    if (!origin || !picture.rect().contains(QRect(from, design.size()))) {
        invalidate(design);
        return;
    }
    // The picture is shared, not copied: should it be drawn on before the put goes out, it is the drawing that
    // gets a copy of its own.
    changes_.push_back({Kind::Put, design.translated(*origin), {}, picture, from});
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

QImage Presenter::pieceOf(const Change& put) {
    const QRect part(put.from, put.device.size());
    if (put.picture.format() != QImage::Format_RGB32)
        return put.picture.copy(part).convertToFormat(QImage::Format_RGB32);
    // The ticker's new column, every frame: into a kept image, without an allocation.
    QImage& piece = buffer(part.size());
    const auto rowBytes = std::size_t(part.width()) * sizeof(QRgb);
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(piece.scanLine(y), put.picture.constScanLine(part.y() + y) + part.x() * qsizetype(sizeof(QRgb)),
                    rowBytes);
    return piece;
}

void Presenter::present() {
    if (changes_.empty())
        return;
    std::vector<Change> changes;
    changes.swap(changes_);
    send(changes);
    // The next frame's changes go where this frame's were, without growing a new vector.
    changes.clear();
    if (changes_.empty())
        changes_.swap(changes);
}

void Presenter::send(const std::vector<Change>& changes) {
    if (!window_.onScreen()) {
        for (const Change& change : changes)
            repaintByToolkit(change.device);
        return;
    }
    // Copies and puts go out in their order, so that a copy reads what the changes before it left on screen;
    // repaints are drawn at the end, from the form as it is then.
    QRegion dirty;
    bool sent = false;
    for (const Change& change : changes) {
        switch (change.kind) {
        case Kind::Repaint:
            dirty += change.device;
            break;
        case Kind::Put:
            if (qint64(change.device.width()) * change.device.height() > screen_.largestPut()) {
                dirty += change.device;
                break;
            }
            screen_.put(change.device.topLeft(), pieceOf(change));
            sent = true;
            break;
        case Kind::Copy: {
            const QRect source = change.device.translated(-change.delta);
            // The pixels copied must be those on screen: none of them waiting for a repaint.
            if (!screen_.readable() || dirty.intersects(source) || waitingForToolkit_.intersects(source)) {
                dirty += change.device;
                break;
            }
            screen_.copy(source, change.delta);
            sent = true;
            break;
        }
        }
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
