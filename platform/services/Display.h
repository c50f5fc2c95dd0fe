// The presentation area that stands in for switching the display mode.
#pragma once

#include <QSize>

namespace platform {

// While the presentation size differs from the desktop size, every full-screen form is drawn in its design
// size scaled uniformly to fill the screen and centred; the desktop itself is never changed.
class Display {
public:
    virtual ~Display() = default;
    // The desktop's own size in pixels.
    virtual QSize desktopSize() const = 0;
    // The area the screens are laid out in, in pixels.
    virtual QSize presentationSize() const = 0;
    // Returns 0 on success, like a display-mode change. Setting the desktop's own size ends the scaling.
    virtual int setPresentationSize(QSize size) = 0;
};

// A display whose desktop size is given: for tests and for the program before a screen is known.
class FixedDisplay final : public Display {
public:
    explicit FixedDisplay(QSize desktop) : desktop_(desktop), presentation_(desktop) {}
    QSize desktopSize() const override { return desktop_; }
    QSize presentationSize() const override { return presentation_; }
    int setPresentationSize(QSize size) override {
        presentation_ = size;
        ++changes_;
        return 0;
    }
    int changes() const { return changes_; }

private:
    QSize desktop_;
    QSize presentation_;
    int changes_ = 0;
};

} // namespace platform
