// Forms on the real screen: one borderless full-screen window per shown form, drawn in its 1024 x 768 design and
// scaled uniformly to fill the screen, centred, with mouse positions mapped back to the design.
#pragma once

#include "platform/FormHost.h"

#include <map>
#include <memory>

namespace platform {

class Display;
class FormWindow;

class QtFormHost final : public FormHost {
public:
    explicit QtFormHost(Display& display);
    ~QtFormHost() override;

    void show(Form& form) override;
    void close(Form& form) override;
    void setWindowState(Form& form, WindowState state) override;
    void activate(Form& form) override;
    bool isForeground(const Form& form) const override;
    void invalidate(Form& form, const QRect& designRect) override;
    void scroll(Form& form, const QRect& designSource, QPoint delta) override;
    void reveal(Form& form, const QRect& designRect, const QImage& picture, QPoint from) override;
    void repaintNow(Form& form) override;
    void cursorChanged(Form& form) override;
    void presentationChanged() override;
    int surfaceScale() const override;

private:
    FormWindow* windowOf(const Form& form) const;

    Display& display_;
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
};

} // namespace platform
