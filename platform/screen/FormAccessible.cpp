// A form window's tree over Qt's accessibility bridge.
#include "platform/screen/FormAccessible.h"

#include "platform/forms/Form.h"
#include "platform/screen/FormWindow.h"

#include <QCoreApplication>

namespace platform {

namespace {

// The program as a screen reader names it: by its own name, not by the desktop entry's id, which the toolkit takes
// as the application's name so that the window's class matches the entry.
class ProgramAccessible final : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Kivora") : QAccessibleApplication::text(t);
    }
};

} // namespace

FormAccessible::FormAccessible(FormWindow& window) : QAccessibleWidget(&window, QAccessible::Window), window_(window) {}

FormAccessible::~FormAccessible() {
    for (ControlAccessible* node : nodes_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
}

QAccessibleInterface* FormAccessible::create(const QString&, QObject* object) {
    if (object == QCoreApplication::instance())
        return new ProgramAccessible;
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new FormAccessible(*window) : nullptr;
}

const std::vector<ControlAccessible*>& FormAccessible::nodes() const {
    if (!made_) {
        made_ = true;
        for (const Control* control : window_.form().accessibleControls()) {
            auto* node = new ControlAccessible(const_cast<FormAccessible&>(*this), *control);
            // Registered, the bridge gives it an address and the cache owns it until this window goes.
            QAccessible::registerAccessibleInterface(node);
            nodes_.push_back(node);
            heard_.push_back(node->reading());
        }
    }
    return nodes_;
}

int FormAccessible::childCount() const {
    return window_.isVisible() ? int(nodes().size()) : 0;
}

QAccessibleInterface* FormAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? nodes()[std::size_t(index)] : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto& all = nodes();
    const auto it = std::find(all.begin(), all.end(), child);
    return it == all.end() ? -1 : int(it - all.begin());
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
    // The topmost shown node there: the later named lie above the earlier ones where they overlap.
    for (int i = childCount() - 1; i >= 0; --i) {
        ControlAccessible* node = nodes()[std::size_t(i)];
        if (!node->state().invisible && node->rect().contains(x, y))
            return node;
    }
    return nullptr;
}

void FormAccessible::announceChanges() {
    if (!made_)
        return;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        ControlAccessible* node = nodes_[i];
        const ControlAccessible::Reading now = node->reading();
        ControlAccessible::Reading& heard = heard_[i];
        if (now == heard)
            continue;
        if (now.visible != heard.visible) {
            QAccessible::State changed;
            changed.invisible = true;
            QAccessibleStateChangeEvent event(node, changed);
            QAccessible::updateAccessibility(&event);
        }
        if (now.name != heard.name) {
            QAccessibleEvent event(node, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (now.shown != heard.shown && node->textInterface()) {
            QAccessibleTextUpdateEvent text(node, 0, heard.shown, now.shown);
            QAccessible::updateAccessibility(&text);
            QAccessibleValueChangeEvent value(node, now.shown);
            QAccessible::updateAccessibility(&value);
        }
        heard = now;
    }
}

} // namespace platform
