// The window-less form host of tests.
#include "platform/forms/FormHost.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

#include <algorithm>

namespace platform {

// Records what a form host is told, without drawing anything. The list keeps the order of showing,
// so closing the foreground form hands the role to the latest one still shown.
void NullFormHost::show(Form& form) {
    shown.push_back(&form);
    foreground = &form;
}

void NullFormHost::close(Form& form) {
    std::erase(shown, &form);
    if (foreground == &form)
        foreground = shown.empty() ? nullptr : shown.back();
}

void NullFormHost::moved(Form&, const Control& control, const QRectF& before, const QRectF&) {
    // Both the old and new places are recorded, rounded outward to whole pixels and cut to the
    // design.
    for (const QRectF& place : {before, control.visibleRect()})
        if (const QRect r = place.toAlignedRect() & Form::DesignArea; !r.isEmpty())
            invalidated.push_back(r);
}

QRegion NullFormHost::takeInvalidated() {
    QRegion region;
    for (const QRect& rect : invalidated)
        region += rect;
    invalidated.clear();
    return region;
}

} // namespace platform
