// Placement, visibility and repainting of a control.
#include "platform/Control.h"

#include "platform/Container.h"
#include "platform/Form.h"

#include <QRegion>

namespace platform {

// Ties a control to its container from construction to destruction, so the container must outlive
// it. Position and size are kept in the container's units and converted to design pixels on
// demand; changes reach the form only while the control and its enclosing boxes are visible.
Control::Control(Container& parent, QString name, int index) : parent_(parent), name_(std::move(name)), index_(index) {
    parent_.add(this);
}

Control::~Control() {
    parent_.remove(this);
}

Form& Control::form() const {
    return parent_.form();
}

void Control::move(double left, double top) {
    move(left, top, width_, height_);
}

void Control::move(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const bool shown = shownOnScreen();
    const QRectF before = shown ? visibleRect() : QRectF();
    const QPointF from = designRect().topLeft();
    const bool sizeChanged = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Its own move changes nothing about what lies above it.
    const bool uncoveredHolds = uncovered_.arrangement == Container::arrangement();
    Container::rearranged();
    if (uncoveredHolds)
        uncovered_.arrangement = Container::arrangement();
    if (sizeChanged)
        resized();
    if (!shown)
        return;
    // A slide along one axis (the ticker's strip, every 25 ms) repaints the two places as one rectangle.
    const QRectF after = visibleRect();
    const bool sameRows = before.top() == after.top() && before.height() == after.height();
    const bool sameColumns = before.left() == after.left() && before.width() == after.width();
    if (before.intersects(after) && (sameRows || sameColumns)) {
        if (!slideOnScreen(before, after, designRect().topLeft() - from))
            form().invalidate(before.united(after));
        return;
    }
    form().invalidate(before);
    form().invalidate(after);
}

bool Control::coveredIn(const QRectF& area) const {
    if (uncovered_.arrangement == Container::arrangement() && uncovered_.area.contains(area))
        return false;
    if (coveredNowIn(area))
        return true;
    // A child slides within its picture box: all it can show there, found uncovered once, holds for every step.
    const Control* box = parent_.asControl();
    const QRectF reach = box ? box->visibleRect() : QRectF();
    uncovered_ = {reach.contains(area) && !coveredNowIn(reach) ? reach : area, Container::arrangement()};
    return false;
}

bool Control::coveredNowIn(const QRectF& area) const {
    for (const Control* self = this;;) {
        const bool selfWindowed = self->windowed();
        bool passed = false;
        // Graphical controls paint first, then windowed ones, each layer back to front.
        for (const Control* sibling : self->parent_.children()) {
            if (sibling == self) {
                passed = true;
                continue;
            }
            if (!sibling->visible())
                continue;
            const bool above = sibling->windowed() ? !selfWindowed || passed : !selfWindowed && passed;
            if (above && sibling->designRect().intersects(area))
                return true;
        }
        self = self->parent_.asControl();
        if (!self)
            return false;
    }
}

bool Control::slideOnScreen(const QRectF& before, const QRectF& after, QPointF delta) {
    const auto whole = [](const QRectF& r) { return r == QRectF(r.toRect()); };
    const QPoint by = delta.toPoint();
    if (delta != QPointF(by) || !whole(before) || !whole(after) || !coversOpaquely(designRect()) ||
        coveredIn(before.united(after)))
        return false;
    // Where the control shows now and showed before, its pixels only moved.
    const QRect moved = after.toRect().intersected(before.toRect().translated(by));
    if (moved.isEmpty())
        return false;
    form().scroll(moved.translated(-by), by);
    // What it brings into view are its own pixels; what it uncovers repaints.
    const QImage* pixels = ownPixels();
    const QPoint corner = designRect().topLeft().toPoint();
    const QRect own = pixels ? QRect(corner, pixels->size()) & after.toRect() : QRect();
    for (const QRect& rest : uncoveredBySlide(before.toRect(), after.toRect(), moved)) {
        if (own.contains(rest))
            form().reveal(rest, *pixels, rest.topLeft() - corner);
        else
            form().invalidate(rest);
    }
    return true;
}

QVarLengthArray<QRect, 4> Control::uncoveredBySlide(const QRect& before, const QRect& after, const QRect& moved) {
    QVarLengthArray<QRect, 4> rest;
    const QRect both = before | after;
    // Along a row, what is left of the two places are the strips either side of what moved: no region arithmetic
    // every frame of the ticker.
    if (before.intersects(after) && before.top() == after.top() && before.height() == after.height() &&
        moved.top() == both.top() && moved.height() == both.height()) {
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

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    // A control being hidden repaints the place it leaves while it still counts as shown.
    invalidate();
    visible_ = visible;
    Container::rearranged();
    invalidate();
}

void Control::bringToFront() {
    parent_.raise(this);
    invalidate();
}

QRectF Control::designRect() const {
    const double u = parent_.unitsPerPixel();
    const QPointF o = parent_.originPx();
    // With 15 units per pixel and an origin at x = 100, a left of 300 gives 100 + 300 / 15 = 120.
    return {o.x() + left_ / u, o.y() + top_ / u, width_ / u, height_ / u};
}

bool Control::shownOnScreen() const {
    if (!visible_)
        return false;
    const Control* box = parent_.asControl();
    return !box || box->shownOnScreen();
}

QRectF Control::visibleRect() const {
    const QRectF r = designRect();
    const Control* box = parent_.asControl();
    // The recursion clips by every enclosing box in turn, so the result is empty when the control
    // lies wholly outside one.
    return box ? r.intersected(box->visibleRect()) : r;
}

void Control::invalidate() const {
    if (shownOnScreen())
        const_cast<Control*>(this)->form().invalidate(visibleRect());
}

} // namespace platform
