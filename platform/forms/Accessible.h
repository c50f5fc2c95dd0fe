// What a control tells assistive technology about itself: what kind of thing it is, its name and what it shows.
#pragma once

#include <QString>
#include <functional>

namespace platform {

enum class AccessibleRole {
    None,   // not in the tree: decoration, animation, a hidden player
    Button, // pressed as a click on it would
    Text    // a field and its value, a gauge and its reading, or a message
};

struct Accessible {
    AccessibleRole role = AccessibleRole::None;
    // What the control is; for a message, what it says now.
    std::function<QString()> name;
    // What it shows now beside its name (an amount, a reading); null where the name says it all.
    std::function<QString()> value;
};

} // namespace platform
