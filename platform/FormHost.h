// What puts forms on the screen: Qt windows in the program, a recording stand-in in tests.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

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
    // The form's pixels in `designSource` (design pixels) now show moved by `delta`: the host moves them on screen,
    // or repaints where they go.
    virtual void scroll(Form& form, const QRect& designSource, QPoint delta) = 0;
    // A rectangle of the form now shows the part of `picture` from `from` on, one to a design pixel: the host puts
    // it on screen, or repaints.
    virtual void reveal(Form& form, const QRect& designRect, const QImage& picture, QPoint from) = 0;
    virtual void repaintNow(Form& form) = 0;
    virtual void cursorChanged(Form& form) = 0;
    // The presentation area changed size; windows re-lay themselves out.
    virtual void presentationChanged() = 0;
    // Device pixels per design pixel of the forms' surfaces (1 or 2).
    virtual int surfaceScale() const = 0;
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
    void scroll(Form&, const QRect& source, QPoint delta) override { scrolled.push_back({source, delta}); }
    void reveal(Form&, const QRect& rect, const QImage&, QPoint) override { invalidated.push_back(rect); }
    void repaintNow(Form&) override {}
    void cursorChanged(Form&) override {}
    void presentationChanged() override {}
    int surfaceScale() const override { return 1; }
    // What was repainted or revealed since the last call, as one region.
    QRegion takeInvalidated();

    std::vector<Form*> shown;
    Form* foreground = nullptr;
    std::vector<QRect> invalidated;
    struct Scroll {
        QRect source;
        QPoint delta;
    };
    std::vector<Scroll> scrolled;
};

} // namespace platform
