// A form's control over Qt's accessibility bridge.
#include "platform/screen/ControlAccessible.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/screen/FormAccessible.h"
#include "platform/screen/FormWindow.h"

#include <QWindow>

namespace platform {

// Answers the accessibility bridge's questions about one control, reading the control and its
// form's window afresh each time and caching nothing. FormAccessible makes these nodes, compares
// their reading() with the last one to choose which events to send, and deletes them. A press goes
// the other way: doAction() queues it on the window, which clicks the form later.
ControlAccessible::ControlAccessible(FormAccessible& form, const Control& control) : form_(form), control_(control) {}

bool ControlAccessible::isValid() const {
    // A closed form's window waits to be deleted; its controls may be gone already.
    return form_.formWindow().isVisible();
}

QWindow* ControlAccessible::window() const {
    return form_.formWindow().windowHandle();
}

QAccessibleInterface* ControlAccessible::parent() const {
    return &form_;
}

QString ControlAccessible::name() const {
    const auto& name = control_.accessible().name;
    return name ? name() : QString();
}

QString ControlAccessible::shownText() const {
    const auto& value = control_.accessible().value;
    return value ? value() : name();
}

ControlAccessible::Reading ControlAccessible::reading() const {
    return {name(), shownText(), control_.shownOnScreen()};
}

QString ControlAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return name();
    case QAccessible::Value:
        // shownText() would fall back to the name here, and a control without a value would then
        // give its name as its value too.
        return control_.accessible().value ? shownText() : QString();
    case QAccessible::Description:
        return control_.toolTip;
    default:
        return {};
    }
}

QRect ControlAccessible::rect() const {
    return isValid() ? form_.formWindow().globalRect(control_.visibleRect()) : QRect();
}

QAccessible::Role ControlAccessible::role() const {
    return control_.accessible().role == AccessibleRole::Button ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State ControlAccessible::state() const {
    QAccessible::State state;
    // isValid() comes first, so a control that may be gone is not touched. FormAccessible::childAt
    // passes over nodes that report invisible.
    if (!isValid() || !control_.shownOnScreen()) {
        state.invisible = true;
        return state;
    }
    // A gray button still answers a click (with a prompt); a reader says it is unavailable, as it looks.
    state.disabled = !control_.enabled();
    state.readOnly = control_.accessible().role != AccessibleRole::Button;
    return state;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    const bool button = control_.accessible().role == AccessibleRole::Button;
    if (type == QAccessible::ActionInterface && button)
        return static_cast<QAccessibleActionInterface*>(this);
    // A button has no text interface, so announceChanges() sends it no text or value events, only
    // name and visibility ones.
    if (type == QAccessible::TextInterface && !button)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QStringList ControlAccessible::actionNames() const {
    return {pressAction()};
}

void ControlAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && isValid())
        form_.formWindow().clickLater(control_);
}

QString ControlAccessible::text(int startOffset, int endOffset) const {
    const QString shown = isValid() ? shownText() : QString();
    // The end is settled before the start, which is clamped to it. With "Hello", (2, -1) becomes 2
    // to 5 and gives "llo"; (4, 2) becomes 2 to 2 and gives an empty string.
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

// The whole text is one run without attributes.
QString ControlAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = std::max(offset, characterCount());
    return {};
}

} // namespace platform
