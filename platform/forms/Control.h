// The base of every control: placement in its container's units, visibility, enabled state and mouse events.
#pragma once

#include "platform/forms/Accessible.h"
#include "platform/pixels/Picture.h"

#include <QRectF>
#include <QString>
#include <functional>

namespace platform {

class Canvas;
class Container;
class Form;

enum MouseButtonCode { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Coordinates are relative to the object that receives the event, in its container's units (for a form or a
// picture box receiving an event itself: its own scale units).
struct MouseEvent {
    int button = LeftButton;
    int shift = 0;
    double x = 0;
    double y = 0;
};

using MouseHandler = std::function<void(const MouseEvent&)>;

class Control {
public:
    Control(Container& parent, QString name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    int index() const { return index_; }
    Container& parent() const { return parent_; }
    Form& form() const;

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    void setLeft(double left) { move(left, top_); }
    void setTop(double top) { move(left_, top); }
    void setSize(double width, double height) { move(left_, top_, width, height); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Brings the control to the front of its layer (graphical or windowed) within its container.
    void bringToFront();

    // Windowed controls (picture boxes, movie players) lie above the graphical ones (images, labels).
    virtual bool windowed() const = 0;
    // False for controls the mouse passes through (the movie players).
    virtual bool takesMouse() const { return true; }

    // The control's rectangle in pixels of the form's design (1024 x 768).
    QRectF designRect() const;
    // The part of the control its picture boxes let show, in design pixels.
    QRectF visibleRect() const;
    // Shown on screen: this control and every container up to the form are visible.
    bool shownOnScreen() const;
    // Marks the control's rectangle for repainting.
    void invalidate() const;

    virtual void paint(Canvas& canvas) const = 0;
    // Whether painting the control sets every pixel of `area` (design pixels) to an opaque colour.
    virtual bool coversOpaquely(const QRectF&) const { return false; }
    // The opaque picture the control shows from its top-left corner when it paints nothing else; null otherwise.
    virtual PicturePtr onlyPicture() const { return nullptr; }

    // What assistive technology reads of the control; the form lists the named ones in the order they were named.
    const Accessible& accessible() const { return accessible_; }
    void setAccessible(Accessible accessible);

    QString toolTip;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    std::function<void()> onClick;

protected:
    // Called after the size changed; a picture box rebuilds its surface.
    virtual void resized() {}

private:
    Container& parent_;
    QString name_;
    int index_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Accessible accessible_;
};

} // namespace platform
