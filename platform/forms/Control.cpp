// Placement, visibility and repainting of a control.
#include "platform/forms/Control.h"

#include "platform/forms/Container.h"
#include "platform/forms/Form.h"

namespace platform {

Control::Control(Container& parent, QString name, int index) : parent_(parent), name_(std::move(name)), index_(index) {
    parent_.add(this);
}

// The container and its form must still be alive here, since both lists the control may stand in
// hold bare pointers to it.
Control::~Control() {
    if (accessible_.role != AccessibleRole::None)
        form().forgetAccessible(*this);
    parent_.remove(this);
}

Form& Control::form() const {
    return parent_.form();
}

void Control::setAccessible(Accessible accessible) {
    // Only a change between no role and some role touches the form's list; a new name or another
    // role keeps the control's place in it.
    const bool listed = accessible_.role != AccessibleRole::None;
    accessible_ = std::move(accessible);
    if (!listed && accessible_.role != AccessibleRole::None)
        form().listAccessible(*this);
    else if (listed && accessible_.role == AccessibleRole::None)
        form().forgetAccessible(*this);
}

void Control::move(double left, double top) {
    move(left, top, width_, height_);
}

void Control::move(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Both rectangles are taken before the fields change: the part that could be seen, empty when
    // not shown, and the whole rectangle with nothing clipped.
    const bool shown = shownOnScreen();
    const QRectF before = shown ? visibleRect() : QRectF();
    const QRectF was = designRect();
    const bool sizeChanged = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Runs with the new size already stored and before the form hears of the move.
    if (sizeChanged)
        resized();
    if (shown)
        form().moved(*this, before, was);
}

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    // Shown or hidden, it looks different only where it lies.
    const bool wasShown = shownOnScreen();
    visible_ = visible;
    // Asked before and after the change, so both hiding and showing are reported, while a control
    // in a hidden box reports nothing. visibleRect does not depend on visible_ and fits both
    // cases.
    if (wasShown || shownOnScreen())
        form().lookChanged(*this, visibleRect());
}

void Control::bringToFront() {
    parent_.raise(this);
    invalidate();
}

QRectF Control::designRect() const {
    // At 15 units per pixel and origin 0, a left of 300 gives pixel 20.
    const double u = parent_.unitsPerPixel();
    const QPointF o = parent_.originPx();
    return {o.x() + left_ / u, o.y() + top_ / u, width_ / u, height_ / u};
}

bool Control::shownOnScreen() const {
    if (!visible_)
        return false;
    // The climb ends at the form, which is no control. Whether the form itself is shown is not
    // asked here; the form checks that before it tells the host.
    const Control* box = parent_.asControl();
    return !box || box->shownOnScreen();
}

QRectF Control::visibleRect() const {
    const QRectF r = designRect();
    const Control* box = parent_.asControl();
    return box ? r.intersected(box->visibleRect()) : r;
}

void Control::invalidate() const {
    if (shownOnScreen())
        const_cast<Control*>(this)->form().invalidate(visibleRect());
}

} // namespace platform
