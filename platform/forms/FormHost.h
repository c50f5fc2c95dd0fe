// What puts forms on the screen: Qt windows in the program, a recording stand-in in tests.
#pragma once

#include "platform/pixels/Picture.h"

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <vector>

namespace platform {

class Control;
class Form;

enum class WindowState { Normal, Minimized, Maximized };

class FormHost {
public:
    virtual ~FormHost() = default;
    virtual void show(Form& form) = 0;
    // The form is unloaded: its window goes away.
    virtual void close(Form& form) = 0;
    virtual void setWindowState(Form& form, WindowState state) = 0;
    // Brings the form's window to the front and gives it the focus.
    virtual void activate(Form& form) = 0;
    virtual bool isForeground(const Form& form) const = 0;
    // A rectangle of the form, in design pixels, needs repainting.
    virtual void invalidate(Form& form, const QRect& designRect) = 0;
    // `control` changed only how it looks, and only in `designRect`: it swapped its picture for one of the same
    // size, or it was shown or hidden; nothing else about it changed. The host may keep what it drew of each look.
    virtual void lookChanged(Form& form, const Control&, const QRect& designRect) { invalidate(form, designRect); }
    // A shown control moved or changed size: it showed in `before` and lay at `was` (design pixels). The host
    // repaints both places, or moves its pixels on screen where that gives the same.
    virtual void moved(Form& form, const Control& control, const QRectF& before, const QRectF& was) = 0;
    virtual void cursorChanged(Form& form) = 0;
    // The presentation area changed size; windows re-lay themselves out.
    virtual void presentationChanged() = 0;
    // Device pixels per design pixel of the forms' drawing surfaces.
    virtual double surfaceScale() const = 0;
    // Makes `picture` ready to be drawn on the screen, where that takes more than drawing it.
    virtual void prepare(const PicturePtr&) {}
};

// Keeps track of shown forms without any window; the foreground form is the last one shown or activated unless
// a test says otherwise.
class NullFormHost final : public FormHost {
public:
    void show(Form& form) override;
    void close(Form& form) override;
    void setWindowState(Form&, WindowState) override {}
    void activate(Form& form) override { foreground = &form; }
    bool isForeground(const Form& form) const override { return foreground == &form; }
    void invalidate(Form&, const QRect& rect) override { invalidated.push_back(rect); }
    void moved(Form&, const Control& control, const QRectF& before, const QRectF&) override;
    void cursorChanged(Form&) override {}
    void presentationChanged() override {}
    double surfaceScale() const override { return 1; }
    // What was repainted or revealed since the last call, as one region.
    QRegion takeInvalidated();

    std::vector<Form*> shown;
    Form* foreground = nullptr;
    std::vector<QRect> invalidated;
};

} // namespace platform
