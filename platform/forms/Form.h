// A borderless full-screen form designed at 15360 x 11520 twips: its controls, events, cursor and painting.
#pragma once

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/FormHost.h"
#include "platform/pixels/Picture.h"
#include "platform/pixels/Placement.h"

#include <QColor>
#include <QString>
#include <vector>

namespace platform {

struct Runtime;
class Scheduler;
class FormTimer;
class Image;

enum class MousePointer { Default, Custom };

class Form : public Container {
public:
    static constexpr int TwipsPerPixel = platform::TwipsPerPixel;
    static constexpr int DesignWidth = Placement::DesignSize.width();
    static constexpr int DesignHeight = Placement::DesignSize.height();
    static constexpr QRect DesignArea{0, 0, DesignWidth, DesignHeight};

    Form(Runtime& runtime, QString caption);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    Scheduler& scheduler() const;

    Form& form() override { return *this; }
    double unitsPerPixel() const override { return TwipsPerPixel; }
    QPointF originPx() const override { return {}; }

    // Lifecycle: Load runs once, on the first load or show; Unload stops the form's timers and closes its window.
    void load();
    void show();
    void unload();
    bool loaded() const { return loaded_; }
    bool shown() const { return shown_; }

    const QString& caption() const { return caption_; }
    QColor backColor() const { return backColor_; }
    void setBackColor(QColor color);
    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);

    // The custom cursor picture; compared by identity.
    const PicturePtr& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(PicturePtr icon);
    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer);

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    bool isForeground() const;
    void activate();

    // Input, in design pixels. The classic routing: the topmost visible control under the pointer gets the press,
    // a disabled one passes it to its container; every event until all buttons are up goes to that receiver; a
    // Click follows a left release over the same receiver that got the left press.
    void mousePress(int button, QPointF px, int shift = 0);
    void mouseRelease(int button, QPointF px, int shift = 0);
    void keyPress(int keyCode, int shift = 0) { onKeyDown(keyCode, shift); }
    void keyRelease(int keyCode, int shift = 0) { onKeyUp(keyCode, shift); }
    // The pointer moved to `px` with no button held, or left the window (`inside` false): the picture button under
    // it lights up.
    void mouseMove(QPointF px, bool inside = true);
    // The desktop asks the window to close (its close button, a key, the task bar): a screen decides.
    void requestClose() { onCloseRequest(); }
    // The tool tip of the control the mouse would reach at `px` (design pixels); empty when it has none.
    QString toolTipAt(QPointF px) const;

    // The controls that tell assistive technology about themselves, in the order they were named.
    const std::vector<Control*>& accessibleControls() const { return accessibles_; }
    void listAccessible(Control& control);
    void forgetAccessible(const Control& control);
    // What a left click on `control` does: a press and a release at the middle of the part of it that shows, routed
    // as the mouse's are, so whatever lies on top gets them.
    void clickOn(const Control& control);

    // Paints everything in the canvas's area.
    void paint(Canvas& canvas) const;
    void invalidate(const QRectF& px);
    // `control` changed only how it looks, and only within `px`: it swapped its picture for one of the same size, or
    // it was shown or hidden.
    void lookChanged(const Control& control, const QRectF& px);
    // `control` moved: it showed in `before` and lay at `was` (design pixels).
    void moved(const Control& control, const QRectF& before, const QRectF& was);
    // Device pixels per design pixel for the drawing surfaces of picture boxes.
    double surfaceScale() const;
    // Gets `picture`, which the form will show later, ready now: decoded, and made for the screen by the host, so
    // that the moment it first shows costs no more than any other.
    void prepare(const PicturePtr& picture);

protected:
    virtual void onLoad() {}
    virtual void onUnload() {}
    virtual void onResize() {}
    virtual void onKeyDown(int, int) {}
    virtual void onKeyUp(int, int) {}
    virtual void onMouseDown(const MouseEvent&) {}
    virtual void onMouseUp(const MouseEvent&) {}
    virtual void onClick() {}
    // Screens end through their own buttons: unless a screen says otherwise, a close request is ignored.
    virtual void onCloseRequest() {}

private:
    friend class FormTimer;
    // The receiver of a mouse event: a control, or the form itself (nullptr).
    Control* receiverAt(QPointF px) const;
    MouseEvent eventFor(Control* receiver, int button, int shift, QPointF px) const;
    void deliverDown(Control* receiver, const MouseEvent& event);
    void deliverUp(Control* receiver, const MouseEvent& event);
    void deliverClick(Control* receiver);
    // What of `px` lies in the design and repaints: nothing while the form is not shown.
    QRect shownPart(const QRectF& px) const;

    Runtime& runtime_;
    QString caption_;
    QColor backColor_ = Qt::white;
    PicturePtr picture_;
    PicturePtr mouseIcon_;
    MousePointer mousePointer_ = MousePointer::Default;
    WindowState windowState_ = WindowState::Maximized;
    bool loaded_ = false;
    bool shown_ = false;
    std::vector<FormTimer*> timers_;
    std::vector<Control*> accessibles_;

    int buttonsDown_ = 0;
    Control* capture_ = nullptr;
    Control* leftTarget_ = nullptr;
    bool leftArmed_ = false;
    Image* hovered_ = nullptr;
};

} // namespace platform
