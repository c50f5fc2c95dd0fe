// The window-less form host of tests.
#include "platform/FormHost.h"

#include <algorithm>

namespace platform {

// Keeps the forms in the order shown, so that closing the foreground one passes the foreground to
// the last still open, and gathers repaint rectangles until they are taken.
void NullFormHost::show(Form& form) {
    shown.push_back(&form);
    foreground = &form;
}

void NullFormHost::close(Form& form) {
    std::erase(shown, &form);
    if (foreground == &form)
        foreground = shown.empty() ? nullptr : shown.back();
}

QRegion NullFormHost::takeInvalidated() {
    QRegion region;
    for (const QRect& rect : invalidated)
        region += rect;
    invalidated.clear();
    return region;
}

} // namespace platform
