// Children of a form or picture box: z-order, painting and hit-testing.
#include "platform/forms/Container.h"

#include "platform/forms/Control.h"
#include "platform/forms/PictureBox.h"
#include "platform/pixels/Canvas.h"

#include <algorithm>

namespace platform {

// The list owns nothing: a control puts itself in from its constructor, as the frontmost of its
// layer, and its destructor takes it out.
void Container::add(Control* control) {
    children_.push_back(control);
}

void Container::remove(Control* control) {
    std::erase(children_, control);
}

void Container::raise(Control* control) {
    std::erase(children_, control);
    children_.push_back(control);
}

const Control* Container::opaqueCover(const QRectF& area) const {
    // Windowed children come first whatever their place in the list, since they are painted over
    // the graphical ones.
    for (bool windowedLayer : {true, false}) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if ((*it)->windowed() == windowedLayer && (*it)->visible() && (*it)->coversOpaquely(area))
                return *it;
        }
    }
    return nullptr;
}

void Container::paintChildren(Canvas& canvas, const Control* cover) const {
    // Whatever paints before the cover is hidden by it.
    bool hidden = cover != nullptr;
    for (bool windowedLayer : {false, true}) {
        for (const Control* child : children_) {
            if (child->windowed() != windowedLayer || !child->visible() || (hidden && child != cover))
                continue;
            // Reaching the cover ends the skipping even when the canvas does not reach it. With
            // graphical A and B, windowed C and B as the cover, A is skipped while B and C are
            // painted. A cover that is not a visible child here would leave everything unpainted.
            hidden = false;
            if (!canvas.reaches(child->designRect()))
                continue;
            child->paint(canvas);
        }
    }
}

Control* Container::childAt(QPointF px) const {
    for (bool windowedLayer : {true, false}) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            Control* child = *it;
            if (child->windowed() != windowedLayer || !child->visible() || !child->takesMouse())
                continue;
            if (!child->designRect().contains(px))
                continue;
            // A box is searched only after it was hit itself, so a child reaching past its box is
            // not found out there. The box answers where none of its children does.
            if (auto* box = dynamic_cast<PictureBox*>(child)) {
                if (Control* inner = box->childAt(px))
                    return inner;
            }
            return child;
        }
    }
    return nullptr;
}

} // namespace platform
