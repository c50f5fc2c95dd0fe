// The Qt window that shows one form.
#pragma once

#include "platform/Presenter.h"

#include <QTransform>
#include <QWidget>
#include <memory>

class QPainter;

namespace platform {

class Form;

class FormWindow final : public QWidget, private PresentedWindow {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    // Design pixels to window pixels: uniform scale, centred.
    QTransform designToWindow() const override;
    void invalidate(const QRect& designRect);
    // The form's pixels in `designSource` now show at `designSource + delta`.
    void scroll(const QRect& designSource, QPoint delta);
    // The form now shows the part of `picture` from `from` on, one to a design pixel, in `designRect`.
    void reveal(const QRect& designRect, const QImage& picture, QPoint from);
    void repaintAll();
    void updateCursor();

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
    QRect bounds() const override { return rect(); }
    void repaintLater(const QRect& device) override { update(device); }

    QPointF toDesign(QPointF windowPos) const;
    // Paints one rectangle of the window with a painter whose device starts at `origin` of the window.
    void paintArea(QPainter& painter, const QRect& rect, QPoint origin = {}) const;

    Form& form_;
    // On X11: small changes go to the window directly.
    std::unique_ptr<DirectScreen> screen_;
    std::unique_ptr<Presenter> presenter_;
    // Window pixels are device pixels; elsewhere everything goes through the toolkit.
    bool unitPixelRatio_ = false;
    // The design's place in the window, worked out once for each window size: every change asks for it.
    mutable QSize placedFor_;
    mutable QTransform placement_;
};

} // namespace platform
