// The Qt window of a form.
#include "platform/FormWindow.h"

#include "platform/Form.h"
#include "platform/X11Screen.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace platform {

namespace {

// Carries Qt events into the form and the form's changes onto the screen. Mouse positions become
// design pixels in toDesign before the form sees them. Changes go to the presenter, which gathers
// them until the event loop is about to block, or, where openX11Screen gave no screen, to Qt's
// update and paintEvent. Whatever the form draws passes through paintArea on both ways, so they
// agree. Input and drawing share the placement that designToWindow keeps for the current window
// size.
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

// The bits add up: Shift and Alt together give 1 | 4 = 5.
int shiftCode(Qt::KeyboardModifiers mods) {
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

} // namespace

FormWindow::FormWindow(Form& form) : form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(form.caption());
    // Qt no longer clears the window before paintEvent, so paintArea has to fill every pixel it is
    // given, bars included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // picture buttons light up under the pointer
    updateCursor();
    screen_ = openX11Screen(*this);
    if (!screen_)
        return;
    // The presenter keeps a reference to the screen, so it is made after it and, declared later in
    // the class, destroyed before it. The cast stands here because the base is private and
    // make_unique could not convert.
    presenter_ = std::make_unique<Presenter>(static_cast<PresentedWindow&>(*this), *screen_);
    // After an expose the toolkit shows its own buffer, which direct drawing has left behind: it repaints first.
    windowHandle()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { presenter_->present(); });
}

FormWindow::~FormWindow() = default;

QTransform FormWindow::designToWindow() const {
    // placedFor_ starts as an invalid size, so the first call computes. The smaller ratio keeps
    // the whole design in view: a window 100 pixels wider than the scaled design gets dx = 50.
    if (size() != placedFor_) {
        const double s = std::min(width() / double(Form::DesignWidth), height() / double(Form::DesignHeight));
        const double dx = (width() - Form::DesignWidth * s) / 2.0;
        const double dy = (height() - Form::DesignHeight * s) / 2.0;
        placement_ = QTransform(s, 0, 0, s, dx, dy);
        placedFor_ = size();
    }
    return placement_;
}

QPointF FormWindow::toDesign(QPointF windowPos) const {
    return designToWindow().inverted().map(windowPos);
}

void FormWindow::invalidate(const QRect& designRect) {
    if (presenter_)
        presenter_->invalidate(designRect);
    else
        update(Presenter::deviceRect(designToWindow(), designRect));
}

void FormWindow::scroll(const QRect& designSource, QPoint delta) {
    // Only the destination is dealt with; the strip the pixels left is not marked here.
    if (presenter_)
        presenter_->scroll(designSource, delta);
    else
        invalidate(designSource.translated(delta));
}

void FormWindow::reveal(const QRect& designRect, const QImage& picture, QPoint from) {
    if (presenter_)
        presenter_->reveal(designRect, picture, from);
    else
        invalidate(designRect);
}

void FormWindow::repaintAll() {
    // Exposes and resizes come through here, and with them any change of screen.
    unitPixelRatio_ = devicePixelRatioF() == 1.0;
    // The presenter also notes the window as waiting, so no copy reads stale pixels before
    // paintEvent has reported them painted.
    if (presenter_)
        presenter_->repaintByToolkit(rect());
    else
        update();
}

bool FormWindow::onScreen() const {
    return unitPixelRatio_ && isVisible() && !isMinimized() && windowHandle()->isExposed();
}

void FormWindow::render(QImage& image, QPoint origin) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, designToWindow().m11() != 1.0);
    paintArea(painter, QRect(origin, image.size()), origin);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose)
        repaintAll();
    return QWidget::eventFilter(watched, event);
}

void FormWindow::updateCursor() {
    const auto& icon = form_.mouseIcon();
    if (form_.mousePointer() != MousePointer::Custom || !icon) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const double scale = designToWindow().m11();
    const double dpr = devicePixelRatioF();
    // At scale 1.5 and pixel ratio 2 a 32-pixel icon becomes 96 device pixels; with the ratio set
    // on the pixmap it shows 48 wide, and a hotspot at 10 lands on 15, in the same window pixels.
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
    // Reported only after painting: until then the presenter refuses to copy from rectangles it
    // left to the toolkit.
    if (presenter_)
        presenter_->painted(region);
}

void FormWindow::paintArea(QPainter& painter, const QRect& rect, QPoint origin) const {
    const QTransform t = designToWindow();
    const QTransform toDevice = QTransform::fromTranslate(-origin.x(), -origin.y());
    const QRectF design(0, 0, Form::DesignWidth, Form::DesignHeight);
    // Bars around the scaled design take the form's background colour; inside the design the form paints it all.
    if (!t.mapRect(design).contains(QRectF(rect))) {
        // The rectangle is in window pixels, so only the shift to the device applies, without the
        // design's scale. The fill comes first, as the form then paints over the design's part of
        // it.
        painter.setTransform(toDevice);
        painter.fillRect(rect, form_.backColor());
    }
    // Scale first, shift second: with scale 2, dx 50 and origin x 300, design x 150 falls on
    // window x 350 and device x 50.
    painter.setTransform(t * toDevice);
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

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton)
        form_.mouseMove(toDesign(event->position()));
}

void FormWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    form_.mouseMove({}, false);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    form_.keyPress(event->key() & 0xffff, shiftCode(event->modifiers()));
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    form_.keyRelease(event->key() & 0xffff, shiftCode(event->modifiers()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays; its screen decides, after this event, as the screen may unload and take the window along.
    event->ignore();
    // With the window as context, the queued call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { form_.requestClose(); }, Qt::QueuedConnection);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = form_.toolTipAt(toDesign(help->pos()));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cursor's size follows the scale, which may change with the window size.
    updateCursor();
    repaintAll();
}

} // namespace platform
