// Forms on the real screen: one borderless full-screen window per shown form, drawn in its 1024 x 768 design and
// scaled uniformly to fill the screen, centred, with mouse positions mapped back to the design.
#pragma once

#include "platform/forms/FormHost.h"
#include "platform/pixels/ScaledPictures.h"

#include <QByteArray>
#include <functional>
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
    void lookChanged(Form& form, const Control& control, const QRect& designRect) override;
    void moved(Form& form, const Control& control, const QRectF& before, const QRectF& was) override;
    void cursorChanged(Form& form) override;
    void presentationChanged() override;
    double surfaceScale() const override;
    void prepare(const PicturePtr& picture) override;

    // Runs `raise` with the tokens a later start's launcher gave it, so that the window it activates may take the
    // focus; the launch they belong to is complete afterwards even when no window was activated.
    void handOver(const QByteArray& activationToken, const QByteArray& startupId, const std::function<void()>& raise);

private:
    FormWindow* windowOf(const Form& form) const;

    Display& display_;
    ScaledPictures pictures_;
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    // While a hand-over runs: the tokens the next activation uses.
    QByteArray activationToken_;
    QByteArray startupId_;
};

} // namespace platform
