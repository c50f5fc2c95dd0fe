// The Qt window of a form.
#include "platform/FormWindow.h"

#include "platform/Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers mods) {
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

} // namespace

FormWindow::FormWindow(Form& form) : form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(form.caption());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    updateCursor();
}

QTransform FormWindow::designToWindow() const {
    const double s = std::min(width() / double(Form::DesignWidth), height() / double(Form::DesignHeight));
    const double dx = (width() - Form::DesignWidth * s) / 2.0;
    const double dy = (height() - Form::DesignHeight * s) / 2.0;
    return QTransform(s, 0, 0, s, dx, dy);
}

QPointF FormWindow::toDesign(QPointF windowPos) const {
    return designToWindow().inverted().map(windowPos);
}

void FormWindow::updateDesignRect(const QRect& designRect) {
    const QTransform t = designToWindow();
    const QRect area = t.mapRect(QRectF(designRect)).toAlignedRect();
    // Smooth scaling blends the pixels along a scaled edge with their neighbours outside: those repaint too.
    update(t.m11() == 1.0 ? area : area.adjusted(-1, -1, 1, 1));
}

void FormWindow::updateCursor() {
    const auto& icon = form_.mouseIcon();
    if (form_.mousePointer() != MousePointer::Custom || !icon) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const double scale = designToWindow().m11();
    const double dpr = devicePixelRatioF();
    const QSize device(qRound(icon->size().width() * scale * dpr), qRound(icon->size().height() * scale * dpr));
    QPixmap pixmap = QPixmap::fromImage(
        icon->imageForScale(scale * dpr).scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(dpr);
    setCursor(QCursor(pixmap, qRound(icon->hotspot().x() * scale), qRound(icon->hotspot().y() * scale)));
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, designToWindow().m11() != 1.0);
    // A few rectangles apart (the ticker and the tip's hand) repaint apart, not as the box around them all.
    constexpr int FewRectangles = 4;
    const QRegion& region = event->region();
    if (region.rectCount() <= FewRectangles) {
        for (const QRect& rect : region)
            paintArea(painter, rect);
    } else {
        paintArea(painter, region.boundingRect());
    }
    form_.takeDirty();
}

void FormWindow::paintArea(QPainter& painter, const QRect& rect) {
    const QTransform t = designToWindow();
    const QRectF design(0, 0, Form::DesignWidth, Form::DesignHeight);
    // Bars around the scaled design take the form's background colour; inside the design the form paints it all.
    if (!t.mapRect(design).contains(QRectF(rect))) {
        painter.resetTransform();
        painter.fillRect(rect, form_.backColor());
    }
    painter.setTransform(t);
    form_.paint(painter, t.inverted().mapRect(QRectF(rect)).intersected(design));
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (const int b = buttonCode(event->button()))
        form_.mousePress(b, toDesign(event->position()), shiftCode(event->modifiers()));
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (const int b = buttonCode(event->button()))
        form_.mouseRelease(b, toDesign(event->position()), shiftCode(event->modifiers()));
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is an ordinary press.
    mousePressEvent(event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    form_.keyPress(event->key() & 0xffff, shiftCode(event->modifiers()));
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    form_.keyRelease(event->key() & 0xffff, shiftCode(event->modifiers()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Screens end only through their own buttons; a close request from the window manager is ignored.
    event->ignore();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateCursor();
    update();
}

} // namespace platform
