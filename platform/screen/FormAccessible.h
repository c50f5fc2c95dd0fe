// A form window as assistive technology sees it: one node for the window, one below it for each control the form
// names, in the order it named them; press actions, names and shown texts over Qt's accessibility bridge.
#pragma once

#include "platform/screen/ControlAccessible.h"

#include <QAccessibleWidget>
#include <vector>

namespace platform {

class FormWindow;

class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWindow& window);
    ~FormAccessible() override;

    // The factory Qt asks for the interface of a widget: a form window gets this one.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    FormWindow& formWindow() const { return window_; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells the listeners what changed on the form since the last call: names, shown texts, shown or hidden.
    void announceChanges();

private:
    // The controls' nodes, made when a listener first asks.
    const std::vector<ControlAccessible*>& nodes() const;

    FormWindow& window_;
    mutable std::vector<ControlAccessible*> nodes_;
    // What the listeners last heard of each node.
    mutable std::vector<ControlAccessible::Reading> heard_;
    mutable bool made_ = false;
};

} // namespace platform
