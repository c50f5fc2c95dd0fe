// The Qt window that shows one form.
#pragma once

#include "platform/screen/Presenter.h"

#include <QWidget>
#include <memory>

class QHelpEvent;

namespace platform {

class Form;
class FramePacer;

class FormWindow final : public QWidget, private PresentedWindow {
public:
    FormWindow(Form& form, ScaledPictures& pictures);
    ~FormWindow() override;

    // The design on the window's device pixels: uniform scale, centred.
    Placement placement() const override;
    void invalidate(const QRect& designRect);
    void lookChanged(const Control& control, const QRect& designRect);
    void moved(const Control& control, const QRectF& before, const QRectF& was);
    void repaintAll();
    void updateCursor();
    // Whether one of its events is being handled: the window may not be deleted before that is over.
    bool handlingEvent() const { return eventDepth_ > 0; }

    Form& form() const { return form_; }
    // Where a rectangle of the design lies on the desktop, in its logical pixels.
    QRect globalRect(const QRectF& designRect) const;
    // Clicks `control` as the mouse would, from an event of the window's own: the click may close the form, and
    // with it the window and whoever asked.
    void clickLater(const Control& control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onScreen() const override;
    void render(QImage& image, QPoint origin) const override;
    QRect bounds() const override;
    void repaintLater(const QRect& device) override;
    std::unique_ptr<DirectScreen> openLayer(const QRect& device) override;

    bool showToolTip(const QHelpEvent& help);
    // Reads the device pixel ratio again: it changes only with the window's screen, size or exposure.
    void readRatio();
    QPointF toDesign(QPointF windowPos) const;
    QRect toDevice(const QRect& logical) const;
    QRect toLogical(const QRect& device) const;
    void noteAccessibleChange();
    void announceAccessibleChanges();

    Form& form_;
    ScaledPictures& pictures_;
    // On X11: changes go to the window directly.
    std::unique_ptr<DirectScreen> screen_;
    std::unique_ptr<Presenter> presenter_;
    // On Wayland: repaints paced by the compositor.
    std::unique_ptr<FramePacer> pacer_;
    // Every change asks for it; the toolkit works it out anew from the screen each time.
    double ratio_ = 1.0;
    // The design's place, worked out once for each size of the window: every change asks for it.
    mutable QSize placedFor_;
    mutable Placement placement_;
    int eventDepth_ = 0;
    // Something drawn changed while assistive technology listens: it hears of it before the program waits.
    bool accessibleChanged_ = false;
};

} // namespace platform
