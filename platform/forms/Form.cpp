// Form lifecycle, the classic mouse routing and painting.
#include "platform/forms/Form.h"

#include "platform/forms/FormTimer.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Runtime.h"
#include "platform/pixels/Canvas.h"

namespace platform {

Form::Form(Runtime& runtime, QString caption) : runtime_(runtime), caption_(std::move(caption)) {}

Form::~Form() = default;

Scheduler& Form::scheduler() const {
    return runtime_.scheduler;
}

void Form::load() {
    if (loaded_)
        return;
    // Set before onLoad, so that a load() or show() called from the handler does not run it again.
    loaded_ = true;
    onLoad();
}

void Form::show() {
    load();
    // onLoad may have unloaded the form or shown it already; in both cases nothing is left to do
    // here.
    if (!loaded_ || shown_)
        return;
    // Must precede invalidate, which drops every rectangle of a form that is not shown.
    shown_ = true;
    runtime_.host.show(*this);
    invalidate(QRectF(0, 0, DesignWidth, DesignHeight));
    onResize();
}

namespace {

void releaseSurfaces(const Container& container) {
    for (Control* child : container.children()) {
        if (auto* box = dynamic_cast<PictureBox*>(child)) {
            box->releaseSurface();
            releaseSurfaces(*box);
        }
    }
}

} // namespace

void Form::unload() {
    if (!loaded_)
        return;
    // The handler runs while the form still counts as loaded and its timers have not been stopped.
    // Clearing loaded_ afterwards makes the form ignore mouse buttons and lets a later load() run
    // onLoad again.
    onUnload();
    for (FormTimer* timer : timers_)
        timer->setEnabled(false);
    loaded_ = false;
    if (shown_) {
        shown_ = false;
        runtime_.host.close(*this);
    }
    // An unloaded form is deleted after the handler that unloaded it; its pixels go now, before those of the
    // screen shown in its place are made.
    releaseSurfaces(*this);
}

void Form::setBackColor(QColor color) {
    if (color == backColor_)
        return;
    backColor_ = color;
    invalidate(QRectF(0, 0, DesignWidth, DesignHeight));
}

void Form::setPicture(PicturePtr picture) {
    if (picture == picture_)
        return;
    picture_ = std::move(picture);
    invalidate(QRectF(0, 0, DesignWidth, DesignHeight));
}

void Form::setMouseIcon(PicturePtr icon) {
    if (icon == mouseIcon_)
        return;
    mouseIcon_ = std::move(icon);
    if (shown_)
        runtime_.host.cursorChanged(*this);
}

void Form::setMousePointer(MousePointer pointer) {
    if (pointer == mousePointer_)
        return;
    mousePointer_ = pointer;
    if (shown_)
        runtime_.host.cursorChanged(*this);
}

void Form::setWindowState(WindowState state) {
    if (state == windowState_)
        return;
    windowState_ = state;
    if (shown_)
        runtime_.host.setWindowState(*this, state);
    // Runs for a form not shown too, and after the host was told when it is shown.
    onResize();
}

bool Form::isForeground() const {
    return shown_ && runtime_.host.isForeground(*this);
}

void Form::activate() {
    if (shown_)
        runtime_.host.activate(*this);
}

Control* Form::receiverAt(QPointF px) const {
    Control* hit = childAt(px);
    // A disabled control is transparent: its container gets the event, in the end the form.
    while (hit && !hit->enabled()) {
        // The cast gives null when the parent is the form, which ends the climb. A disabled label
        // in a disabled box thus yields null, meaning the form itself; controls lying beneath the
        // label are not tried.
        auto* box = dynamic_cast<PictureBox*>(&hit->parent());
        hit = box;
    }
    return hit;
}

void Form::mouseMove(QPointF px, bool inside) {
    // Anything but an image with a hover highlight counts as nothing hovered, so moving onto a
    // label switches the last highlight off.
    Image* now = inside ? dynamic_cast<Image*>(receiverAt(px)) : nullptr;
    if (now && !now->hoverHighlight())
        now = nullptr;
    if (now == hovered_)
        return;
    if (hovered_)
        hovered_->setHovered(false);
    hovered_ = now;
    if (hovered_)
        hovered_->setHovered(true);
}

QString Form::toolTipAt(QPointF px) const {
    const Control* control = receiverAt(px);
    return control ? control->toolTip : QString();
}

MouseEvent Form::eventFor(Control* receiver, int button, int shift, QPointF px) const {
    // Without a receiver the form's own twips apply: pixel (100, 40) becomes (1500, 600).
    MouseEvent e{button, shift, px.x() * TwipsPerPixel, px.y() * TwipsPerPixel};
    if (!receiver)
        return e;
    const QRectF r = receiver->designRect();
    const double u = receiver->parent().unitsPerPixel();
    // Measured from the receiver's corner in its container's units: pixel 100 on a control
    // starting at pixel 80 in a twip container gives (100 - 80) * 15 = 300.
    e.x = (px.x() - r.left()) * u;
    e.y = (px.y() - r.top()) * u;
    // A picture box receives the event in its own scale instead of its parent's: the same 20
    // pixels stay 20 when its unit is the pixel.
    if (auto* box = dynamic_cast<PictureBox*>(receiver)) {
        e.x = (px.x() - r.left()) * box->unitsPerPixel();
        e.y = (px.y() - r.top()) * box->unitsPerPixel();
    }
    return e;
}

void Form::deliverDown(Control* receiver, const MouseEvent& event) {
    if (!receiver)
        onMouseDown(event);
    else if (receiver->onMouseDown)
        receiver->onMouseDown(event);
}

void Form::deliverUp(Control* receiver, const MouseEvent& event) {
    if (!receiver)
        onMouseUp(event);
    else if (receiver->onMouseUp)
        receiver->onMouseUp(event);
}

void Form::deliverClick(Control* receiver) {
    if (!receiver)
        onClick();
    else if (receiver->onClick)
        receiver->onClick();
}

void Form::mousePress(int button, QPointF px, int shift) {
    if (!loaded_)
        return;
    // A button pressed again without a release in between lost its release to another window: start afresh.
    if (buttonsDown_ & button) {
        buttonsDown_ = 0;
        capture_ = nullptr;
        leftArmed_ = false;
    }
    // The first button down chooses the receiver, and buttons pressed while it is held go to the
    // same one wherever the pointer is. Coordinates may therefore be negative or beyond the
    // receiver's size.
    if (buttonsDown_ == 0)
        capture_ = receiverAt(px);
    buttonsDown_ |= button;
    Control* receiver = capture_;
    if (button == LeftButton) {
        leftTarget_ = receiver;
        leftArmed_ = true;
    }
    // Comes last, with the button state complete, because the handler may unload the form or
    // change its controls.
    deliverDown(receiver, eventFor(receiver, button, shift, px));
}

void Form::mouseRelease(int button, QPointF px, int shift) {
    // A release whose press this form never saw is ignored.
    if (!loaded_ || !(buttonsDown_ & button))
        return;
    buttonsDown_ &= ~button;
    Control* receiver = capture_;
    // With left (1) and right (2) held, releasing left leaves 2 and the capture stays; it ends
    // with the last button, before the handler runs.
    if (buttonsDown_ == 0)
        capture_ = nullptr;
    deliverUp(receiver, eventFor(receiver, button, shift, px));
    if (button == LeftButton && leftArmed_) {
        leftArmed_ = false;
        // Tested after the mouse-up handler, which may have unloaded the form or hidden or
        // disabled the control. Pressing a button, dragging off it and releasing gives it the
        // mouse-up but no click.
        if (loaded_ && leftTarget_ == receiver && receiverAt(px) == receiver)
            deliverClick(receiver);
    }
}

void Form::listAccessible(Control& control) {
    // setAccessible calls this only when a control gains a role it lacked, so no control is listed
    // twice.
    accessibles_.push_back(&control);
}

void Form::forgetAccessible(const Control& control) {
    std::erase(accessibles_, &control);
}

void Form::clickOn(const Control& control) {
    // The middle of the visible part, since the middle of a clipped control may lie outside its
    // box. The click takes the usual mouse route: a control lying over that point would get it
    // instead, and a disabled one passes it to its container.
    const QPointF middle = control.visibleRect().center();
    mousePress(LeftButton, middle);
    mouseRelease(LeftButton, middle);
}

void Form::paint(Canvas& canvas) const {
    const QRectF area = canvas.area().intersected(Placement::Design);
    const Control* cover = opaqueCover(area);
    // With a cover, neither the back colour nor the form's picture is painted, as the cover hides
    // both.
    if (!cover) {
        // An opaque picture over the whole area leaves nothing of the back colour to see.
        if (!picture_ || !picture_->opaque() || !QRectF(QPointF(), picture_->size()).contains(area))
            canvas.fill(area, backColor_);
        if (picture_)
            canvas.drawPicture({}, picture_);
    }
    paintChildren(canvas, cover);
}

QRect Form::shownPart(const QRectF& px) const {
    // Rounds outwards, so pixels touched only in part are repainted too: 10.4 to 20.2 becomes 10
    // to 21. The result is empty for a form not shown, which keeps such changes from the host.
    return shown_ ? px.toAlignedRect().intersected(DesignArea) : QRect();
}

void Form::invalidate(const QRectF& px) {
    if (const QRect r = shownPart(px); !r.isEmpty())
        runtime_.host.invalidate(*this, r);
}

void Form::lookChanged(const Control& control, const QRectF& px) {
    if (const QRect r = shownPart(px); !r.isEmpty())
        runtime_.host.lookChanged(*this, control, r);
}

void Form::moved(const Control& control, const QRectF& before, const QRectF& was) {
    // Unlike the two calls above, this hands the rectangles on unrounded and not cut to the design
    // area.
    if (shown_)
        runtime_.host.moved(*this, control, before, was);
}

double Form::surfaceScale() const {
    return runtime_.host.surfaceScale();
}

void Form::prepare(const PicturePtr& picture) {
    if (!picture)
        return;
    picture->image();
    runtime_.host.prepare(picture);
}

} // namespace platform
