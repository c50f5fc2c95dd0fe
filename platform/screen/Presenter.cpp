// Presentation of a form's changes.
#include "platform/screen/Presenter.h"

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"
#include "platform/pixels/Blend.h"
#include "platform/pixels/ScaledPictures.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The design rectangles of the visible controls painted above `control` that meet `within`, or all of them.
std::vector<QRectF> paintedAbove(const Control& control, const QRectF* within) {
    std::vector<QRectF> above;
    for (const Control* self = &control;;) {
        const bool selfWindowed = self->windowed();
        const std::vector<Control*>& siblings = self->parent().children();
        const auto at = std::find(siblings.begin(), siblings.end(), self);
        // Graphical controls paint first, then windowed ones, each layer back to front: above a windowed control
        // are only the windowed ones after it.
        for (auto it = selfWindowed ? at : siblings.begin(); it != siblings.end(); ++it) {
            const Control* sibling = *it;
            if (it == at || !sibling->visible())
                continue;
            const bool passed = it > at;
            const bool isAbove = sibling->windowed() ? !selfWindowed || passed : !selfWindowed && passed;
            const QRectF rect = sibling->designRect();
            if (isAbove && (!within || rect.intersects(*within)))
                above.push_back(rect);
        }
        self = self->parent().asControl();
        if (!self)
            return above;
    }
}

// What of `before` and `after` is not where pixels `moved`.
QVarLengthArray<QRect, 4> uncoveredBySlide(const QRect& before, const QRect& after, const QRect& moved) {
    QVarLengthArray<QRect, 4> rest;
    const QRect both = before | after;
    // Along a row, what is left of the two places are the strips either side of what moved: no region arithmetic
    // every frame of the ticker.
    if (before.top() == after.top() && before.height() == after.height() && moved.top() == both.top() &&
        moved.height() == both.height()) {
        for (const QRect& strip : {QRect(QPoint(both.left(), both.top()), QPoint(moved.left() - 1, both.bottom())),
                                   QRect(QPoint(moved.right() + 1, both.top()), QPoint(both.right(), both.bottom()))})
            if (!strip.isEmpty())
                rest.append(strip);
        return rest;
    }
    for (const QRect& r : (QRegion(before) + after) - moved)
        rest.append(r);
    return rest;
}

// Copies the pixels of `part` of `from` into `into` at `to`. The ticker's new column, every frame: row by row through
// raw pointers, as asking the image for each row costs more than the row itself.
void copyPixels(QImage& into, QPoint to, const QImage& from, const QRect& part) {
    constexpr auto PixelBytes = qsizetype(sizeof(QRgb));
    const auto rowBytes = std::size_t(part.width()) * PixelBytes;
    const qsizetype targetStride = into.bytesPerLine(), sourceStride = from.bytesPerLine();
    uchar* target = into.bits() + to.y() * targetStride + to.x() * PixelBytes;
    const uchar* source = from.constBits() + part.y() * sourceStride + part.x() * PixelBytes;
    for (int y = 0, rows = part.height(); y < rows; ++y)
        std::memcpy(target + y * targetStride, source + y * sourceStride, rowBytes);
}

// The colour `box` shows in its faded ends where `picture`, sliding in it, leaves them bare; invalid where the box or
// another child of it may show anything else there.
QColor bareEnds(const PictureBox& box, const Control& picture) {
    const QColor bare = box.bareColour();
    for (const Control* child : box.children()) {
        if (child != &picture && child->visible())
            return {};
    }
    return bare;
}

} // namespace

QRect Presenter::deviceRect(const QRectF& design) const {
    // A control outside its box shows nowhere: at the design's edge, its empty rectangle would reach into the bars.
    if (design.isEmpty())
        return {};
    const Placement placement = window_.placement();
    QRect device = placement.touched(design);
    // The bars repeat the design's edge.
    const QRect inside = placement.designOnDevice();
    const QRect all = window_.bounds();
    if (device.left() <= inside.left())
        device.setLeft(all.left());
    if (device.right() >= inside.right())
        device.setRight(all.right());
    if (device.top() <= inside.top())
        device.setTop(all.top());
    if (device.bottom() >= inside.bottom())
        device.setBottom(all.bottom());
    return device;
}

void Presenter::repaint(const QRect& device) {
    changes_.push_back({Kind::Repaint, device, {}, {}, {}, {}, {}});
    forgetEndsIn(device);
}

void Presenter::forgetEndsIn(const QRect& device) {
    for (SentEnd& end : sentEnds_) {
        if (end.device.intersects(device))
            end.device = {};
    }
}

QRect Presenter::reach(const QRectF& design) const {
    const QRect device = deviceRect(design);
    return device.isEmpty() ? device : device.adjusted(-2, -2, 2, 2);
}

RepaintMemo::State Presenter::stateIn(const QRect& device) const {
    RepaintMemo::State state;
    for (const Control* control : memo_.tracked()) {
        if (!reach(control->visibleRect()).intersects(device))
            continue;
        // A hidden control looks the same wherever it lies.
        if (!control->shownOnScreen()) {
            state.append({control, {}, nullptr});
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(control);
        state.append({control, control->designRect(), image ? image->picture().get() : nullptr});
    }
    return state;
}

void Presenter::invalidate(const QRectF& design) {
    dropPlan();
    drawAnew(design);
}

void Presenter::drawAnew(const QRectF& design) {
    const QRect device = deviceRect(design);
    memo_.forget(device);
    repaint(device);
}

void Presenter::track(const Control& control, const QRectF& design) {
    if (!memo_.tracks(control))
        memo_.track(control, reach(design));
}

void Presenter::lookChanged(const Control& control, const QRectF& design) {
    dropPlan();
    track(control, control.visibleRect());
    repaint(deviceRect(design));
}

void Presenter::moved(const Control& control, const QRectF& before, const QRectF& was) {
    if (&control != plan_.control)
        dropPlan();
    const QRectF after = control.visibleRect();
    track(control, before | after);
    if (slide(control, before, after, was))
        return;
    // A slide repaints the two places as one rectangle.
    if (before.intersects(after)) {
        repaint(deviceRect(before | after));
        return;
    }
    repaint(deviceRect(before));
    repaint(deviceRect(after));
}

const Presenter::SlidePlan* Presenter::planSlide(const Control& control, const QRectF& was, const QRectF& now) {
    const PicturePtr picture = control.onlyPicture();
    if (!picture || was.size() != now.size())
        return nullptr;
    if (plan_.control == &control && plan_.picture == picture.get() && plan_.size == was.size() &&
        plan_.bounds == window_.bounds())
        return &plan_;
    const Control* box = control.parent().asControl();
    if (!screen_ && !box)
        return nullptr;
    const Placement placement = window_.placement();
    const QRectF shown = box ? box->visibleRect() : Placement::Design;
    if (!screen_)
        openLayer(placement.rect(shown));
    if (!screen_)
        return nullptr;
    SlidePlan& plan = plan_;
    plan = {};
    plan.control = &control;
    plan.picture = picture.get();
    plan.size = was.size();
    plan.bounds = window_.bounds();
    plan.placement = placement;
    plan.scaled = pictures_.of(picture, placement.scale);
    plan.margin = placement.scale == 1.0 ? 0.0 : std::max(1.0, 1.0 / placement.scale);
    plan.shown = shown;
    const QRectF aroundBox = shown.adjusted(-plan.margin, -plan.margin, plan.margin, plan.margin);
    plan.above = paintedAbove(control, box ? &aroundBox : nullptr);
    const auto* faded = dynamic_cast<const PictureBox*>(box);
    // Pixels copy only where the box paints nothing over them; its faded ends blend the strip anew each time.
    const QRectF plain = faded ? faded->plainRect() : shown;
    plan.clip = placement.rect(plain);
    if (faded && plain != shown) {
        plan.faded = faded;
        plan.ends = {QRectF(shown.topLeft(), QPointF(plain.left(), shown.bottom())),
                     QRectF(QPointF(plain.right(), shown.top()), shown.bottomRight())};
        plan.endsOnDevice = {placement.rect(plan.ends[0]), placement.rect(plan.ends[1])};
        plan.wholeBox = shown == faded->designRect();
        plan.bare = bareEnds(*faded, control);
    }
    return &plan;
}

bool Presenter::slide(const Control& control, const QRectF& before, const QRectF& after, const QRectF& was) {
    const QRectF now = control.designRect();
    const SlidePlan* plan = planSlide(control, was, now);
    if (!plan)
        return false;
    const Placement& placement = plan->placement;
    const QRectF area = before | after;
    const QRectF around = area.adjusted(-plan->margin, -plan->margin, plan->margin, plan->margin);
    for (const QRectF& above : plan->above) {
        if (above.intersects(around))
            return false;
    }
    const QPoint from = placement.point(was.topLeft());
    const QPoint to = placement.point(now.topLeft());
    const QSize size = plan->scaled.size();
    const QRect shownBefore = QRect(from, size) & plan->clip;
    const QRect shownAfter = QRect(to, size) & plan->clip;
    const QPoint by = to - from;
    // Shown only in the box's faded ends, with nothing else of the box there: the ends alone show it.
    const bool onlyInEnds = shownBefore.isEmpty() && shownAfter.isEmpty();
    if (onlyInEnds && !plan->bare.isValid())
        return false;
    // The bars repeat the design's edge: what moves there repaints.
    const QRect inside = placement.designOnDevice();
    const QRect reached = onlyInEnds ? placement.rect(plan->shown) : shownBefore | shownAfter;
    if (inside != plan->bounds && !inside.adjusted(1, 1, -1, -1).contains(reached))
        return false;
    if (!onlyInEnds) {
        // Where it shows now and showed before, its pixels only moved; a screen that keeps the picture draws all
        // that shows of it at once, whatever the window showed before.
        const bool fromKept = screen_->keepsPictures();
        const QRect moved = fromKept ? shownAfter : shownAfter & shownBefore.translated(by);
        if (moved.isEmpty())
            return false;
        if (fromKept)
            changes_.push_back({Kind::Put, moved, {}, plan->scaled, moved.topLeft() - to, {}, {}});
        else
            changes_.push_back({Kind::Copy, moved, by, {}, {}, {}, {}});
        // What it brings into view are its own pixels; what it uncovers repaints.
        for (const QRect& rest : uncoveredBySlide(shownBefore, shownAfter, moved)) {
            if (shownAfter.contains(rest))
                changes_.push_back({Kind::Put, rest, {}, plan->scaled, rest.topLeft() - to, {}, {}});
            else
                repaint(rest);
        }
    }
    if (plan->faded)
        overlaySlide(*plan, to, area);
    return true;
}

void Presenter::overlaySlide(const SlidePlan& plan, QPoint at, const QRectF& area) {
    const QImage& scaled = plan.scaled;
    const QRect strip(at, scaled.size());
    for (std::size_t i = 0; i < plan.ends.size(); ++i) {
        const QRectF& end = plan.ends[i];
        if (end.width() <= 0 || !end.intersects(area))
            continue;
        // The end is the strip's pixels, and the box's bare colour where the strip leaves it, under the box's
        // overlay: put at once, without painting the form there. A box shown only in part paints its ends
        // elsewhere: it repaints.
        const QRect& device = plan.endsOnDevice[i];
        const bool filled = strip.contains(device);
        if (!plan.wholeBox || (!filled && !plan.bare.isValid())) {
            drawAnew(end);
            continue;
        }
        const QPoint from = device.topLeft() - at;
        SentEnd& sent = sentEnds_[i];
        if (filled && sent.device == device && sent.strip == scaled.cacheKey() && sent.from.y() == from.y() &&
            (sent.from == from || stripRuns_.sameColumns(scaled, sent.from.x(), from.x(), device.width())))
            continue;
        // One the strip fills in part is sent each time: only filled ones are compared.
        sent = filled ? SentEnd{device, scaled.cacheKey(), from} : SentEnd{};
        changes_.push_back({Kind::Put, device, {}, scaled, from, plan.faded->fadeOverlay(i, device.size()), plan.bare});
    }
}

void Presenter::openLayer(const QRect& clip) {
    if (layerAsked_)
        return;
    layerAsked_ = true;
    sentEnds_ = {};
    dropPlan();
    layer_ = window_.openLayer(clip);
    screen_ = layer_.get();
    layerFor_ = window_.bounds();
    if (screen_)
        layerStale_ = screen_->area();
}

void Presenter::dropMisplacedLayer() {
    if (!layer_ || layerFor_ == window_.bounds())
        return;
    layer_.reset();
    sentEnds_ = {};
    dropPlan();
    screen_ = nullptr;
    layerAsked_ = false;
    layerStale_ = {};
}

void Presenter::repaintByToolkit(const QRect& device) {
    waitingForToolkit_ += device;
    forgetEndsIn(device);
    window_.repaintLater(device);
    if (layer_)
        layerStale_ += device & layer_->area();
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
    if (part == put.picture.rect() && put.overlay.isNull())
        return put.picture;
    // The ticker's new column, every frame: into a kept image, without an allocation.
    QImage& piece = buffer(put.device.size());
    const QRect inPicture = part & put.picture.rect();
    if (inPicture != part)
        piece.fill(put.bare);
    if (!inPicture.isEmpty())
        copyPixels(piece, inPicture.topLeft() - part.topLeft(), put.picture, inPicture);
    if (!put.overlay.isNull())
        layOver(piece, put.overlay);
    return piece;
}

void Presenter::present() {
    if (changes_.empty() && layerStale_.isEmpty())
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
    dropMisplacedLayer();
    if (memoFor_ != window_.bounds()) {
        memo_.forgetAll();
        memoFor_ = window_.bounds();
    }
    if (!screen_ || !window_.onScreen()) {
        for (const Change& change : changes)
            repaintByToolkit(change.device);
        return;
    }
    // Copies and puts go out in their order, so that a copy reads what the changes before it left on screen;
    // repaints are drawn at the end, from the form as it is then.
    const QRect direct = screen_->area();
    QRegion dirty = layerStale_;
    layerStale_ = {};
    bool sent = false;
    for (const Change& change : changes) {
        switch (change.kind) {
        case Kind::Repaint:
            dirty += change.device;
            break;
        case Kind::Put:
            if (!direct.contains(change.device)) {
                dirty += change.device;
                break;
            }
            // A part drawn from a kept picture sends no pixels, however large.
            if (!screen_->putPart(change.device.topLeft(), change.picture, QRect(change.from, change.device.size()),
                                  change.overlay, change.bare)) {
                if (std::int64_t(change.device.width()) * change.device.height() > screen_->largestPut()) {
                    dirty += change.device;
                    break;
                }
                screen_->put(change.device.topLeft(), pieceOf(change));
            }
            sent = true;
            break;
        case Kind::Copy: {
            const QRect source = change.device.translated(-change.delta);
            // The pixels copied must be those on screen: none of them waiting for a repaint.
            if (!screen_->readable() || !direct.contains(source) || !direct.contains(change.device) ||
                dirty.intersects(source) || waitingForToolkit_.intersects(source)) {
                dirty += change.device;
                break;
            }
            screen_->copy(source, change.delta);
            sent = true;
            break;
        }
        }
    }
    // Most frames of the ticker repaint nothing: no region arithmetic for them.
    if (!dirty.isEmpty())
        sent |= sendRepaints(dirty, direct);
    if (sent)
        screen_->flush();
}

bool Presenter::sendRepaints(QRegion dirty, const QRect& direct) {
    dirty &= window_.bounds();
    for (const QRect& part : dirty - direct)
        repaintByToolkit(part);
    dirty &= direct;
    // A few rectangles apart (the ticker and the tip's hand) go apart, not as the box around them all.
    constexpr int FewRectangles = 4;
    const QRegion parts = dirty.rectCount() <= FewRectangles ? dirty : QRegion(dirty.boundingRect()) & direct;
    // A part of a few requests' size (the idle tip, from 1920 x 1080 on) goes as bands of whole rows; a larger one,
    // most of the window, is the toolkit's.
    constexpr int FewPuts = 4;
    bool sent = false;
    for (const QRect& part : parts) {
        const int rows = std::max(1, screen_->largestPut() / part.width());
        if (part.height() > rows * FewPuts) {
            repaintByToolkit(part);
            continue;
        }
        for (int top = part.top(); top <= part.bottom(); top += rows)
            putDrawn(QRect(part.left(), top, part.width(), std::min(rows, part.bottom() + 1 - top)));
        sent = true;
    }
    return sent;
}

void Presenter::putDrawn(const QRect& band) {
    const RepaintMemo::State state = stateIn(band);
    if (const QImage* kept = state.isEmpty() ? nullptr : memo_.find(band, state)) {
        screen_->putKept(band.topLeft(), *kept);
        return;
    }
    QImage& image = buffer(band.size());
    window_.render(image, band.topLeft());
    if (const QImage* kept = state.isEmpty() ? nullptr : memo_.offer(band, state, image))
        screen_->putKept(band.topLeft(), *kept);
    else
        screen_->put(band.topLeft(), image);
}

} // namespace platform
