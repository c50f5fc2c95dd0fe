// The Qt window of a form.
#include "platform/screen/FormWindow.h"

#include "platform/forms/Form.h"
#include "platform/forms/PaintWindow.h"
#include "platform/forms/Runtime.h"
#include "platform/pixels/Canvas.h"
#include "platform/screen/FormAccessible.h"
#include "platform/screen/FramePacer.h"
#include "platform/screen/LayerScreen.h"
#include "platform/screen/X11Screen.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace platform {

namespace {

// Ties a form to its Qt window. Input arrives in logical pixels, is turned into design coordinates
// and goes to the form; changes to the form go to the presenter, which draws them directly or has
// the toolkit repaint through paintEvent(). Just before the event loop waits, the presenter
// presents and assistive technology hears what changed. Logical pixels times ratio_ give device
// pixels, and placement() maps the design onto those, so ratio_ has to be current before anything
// is placed or painted.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Other buttons give 0, which the press and release handlers drop.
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

// The modifiers add up as bits: Shift with Alt gives 1 + 4 = 5.
int shiftCode(Qt::KeyboardModifiers mods) {
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

} // namespace

FormWindow::FormWindow(Form& form, ScaledPictures& pictures) : form_(form), pictures_(pictures) {
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(&FormAccessible::create);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(form.caption());
    // With these two attributes Qt clears nothing before a paint, so paintWindow() has to cover
    // every pixel of the rectangles it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // picture buttons light up under the pointer
    updateCursor();
    // Makes the native window now: windowHandle() is null before this, and the pacer and the event
    // filter below need it.
    create();
    readRatio();
    screen_ = openX11Screen(*this);
    // The presenter gets a bare pointer to the screen, so the screen is opened first. It is also
    // declared first in the class, so that it is destroyed after the presenter.
    presenter_ = std::make_unique<Presenter>(static_cast<PresentedWindow&>(*this), screen_.get(), pictures_);
    if (onWayland())
        pacer_ = std::make_unique<FramePacer>(*windowHandle(), form.runtime().scheduler,
                                              [this](const QRegion& region) { update(region); });
    // After an expose the toolkit shows its own buffer, which direct drawing has left behind: it repaints first.
    windowHandle()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        presenter_->present();
        announceAccessibleChanges();
    });
}

// Defined here because the header only declares FramePacer, and unique_ptr needs the complete type
// to delete it.
FormWindow::~FormWindow() = default;

Placement FormWindow::placement() const {
    const QSize device = bounds().size();
    // placedFor_ starts as an invalid size, so the first call works the place out. A new ratio
    // changes the device size and so renews it as well: 800 by 600 is 1200 by 900 at ratio 1.5.
    if (device != placedFor_) {
        placement_ = Placement::fitting(device);
        placedFor_ = device;
    }
    return placement_;
}

void FormWindow::readRatio() {
    ratio_ = devicePixelRatioF();
}

QRect FormWindow::bounds() const {
    return QRect(QPoint(), (QSizeF(size()) * ratio_).toSize());
}

QRect FormWindow::toDevice(const QRect& logical) const {
    // Rounds outwards so that no touched pixel is missed: at ratio 1.5, x 3 with width 5 spans 4.5
    // to 12 and becomes x 4 with width 8.
    return QRectF(QPointF(logical.topLeft()) * ratio_, QSizeF(logical.size()) * ratio_).toAlignedRect();
}

QRect FormWindow::toLogical(const QRect& device) const {
    // Rounds outwards too: at ratio 2, device x 3 with width 4 spans 1.5 to 3.5 and becomes x 1
    // with width 3.
    return QRectF(QPointF(device.topLeft()) / ratio_, QSizeF(device.size()) / ratio_).toAlignedRect();
}

QPointF FormWindow::toDesign(QPointF windowPos) const {
    return placement().toDesign(windowPos * ratio_);
}

void FormWindow::invalidate(const QRect& designRect) {
    presenter_->invalidate(designRect);
    noteAccessibleChange();
}

void FormWindow::lookChanged(const Control& control, const QRect& designRect) {
    presenter_->lookChanged(control, designRect);
    noteAccessibleChange();
}

void FormWindow::moved(const Control& control, const QRectF& before, const QRectF& was) {
    presenter_->moved(control, before, was);
    noteAccessibleChange();
}

// Every change a reader could hear of is one the form draws: a caption, a picture, a control shown or hidden.
void FormWindow::noteAccessibleChange() {
    if (!accessibleChanged_ && QAccessible::isActive())
        accessibleChanged_ = true;
}

void FormWindow::announceAccessibleChanges() {
    if (!accessibleChanged_)
        return;
    // Cleared before the announcement, so that a change noted during it is kept for the next
    // round.
    accessibleChanged_ = false;
    if (auto* tree = dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(this)))
        tree->announceChanges();
}

QRect FormWindow::globalRect(const QRectF& designRect) const {
    return toLogical(placement().rect(designRect)).translated(mapToGlobal(QPoint()));
}

void FormWindow::clickLater(const Control& control) {
    // With `this` as context, Qt drops the queued call if the window is deleted first. `control`
    // is held by reference and has to last until the call runs.
    QMetaObject::invokeMethod(
        this,
        [this, &control] {
            // A modal dialog holds the mouse off the screen behind it; a press cannot reach past it either.
            if (isVisible() && !QApplication::activeModalWidget())
                form_.clickOn(control);
        },
        Qt::QueuedConnection);
}

void FormWindow::repaintAll() {
    presenter_->repaintByToolkit(bounds());
}

void FormWindow::repaintLater(const QRect& device) {
    const QRect logical = toLogical(device);
    if (pacer_)
        pacer_->ask(logical);
    else
        update(logical);
}

std::unique_ptr<DirectScreen> FormWindow::openLayer(const QRect& device) {
    // Only on Wayland does a flush of the window send its whole buffer, which a layer of its own saves.
    if (!onWayland())
        return nullptr;
    return openLayerScreen(*windowHandle(), device);
}

bool FormWindow::onScreen() const {
    return isVisible() && !isMinimized() && windowHandle()->isExposed();
}

void FormWindow::render(QImage& image, QPoint origin) const {
    QPainter painter(&image);
    // Image pixel (0, 0) stands for device pixel `origin`: a 100 by 50 image at (30, 20) shows x
    // 30 to 129 and y 20 to 69.
    const QRect device(origin, image.size());
    Canvas canvas(painter, placement(), pictures_, device, origin);
    paintWindow(canvas, form_, device);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        // The ratio is read first, because repaintAll() takes its bounds from it.
        readRatio();
        repaintAll();
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::updateCursor() {
    const auto& icon = form_.mouseIcon();
    if (form_.mousePointer() != MousePointer::Custom || !icon) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const double dpr = devicePixelRatioF();
    // placement().scale counts device pixels, while a cursor's hotspot is in logical ones. With
    // scale 3 and dpr 2 this is 1.5: a 32 by 32 icon becomes a pixmap of 96 by 96 device pixels,
    // and a hotspot at (10, 4) moves to (15, 6).
    const double scale = placement().scale / dpr;
    const QSize device(qRound(icon->size().width() * scale * dpr), qRound(icon->size().height() * scale * dpr));
    QPixmap pixmap = QPixmap::fromImage(
        icon->sourceForScale(scale * dpr).scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(dpr);
    setCursor(QCursor(pixmap, qRound(icon->hotspot().x() * scale), qRound(icon->hotspot().y() * scale)));
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    readRatio();
    // A few rectangles apart (the ticker and the tip's hand) repaint apart, not as the box around them all.
    constexpr int FewRectangles = 4;
    const QRegion& region = event->region();
    // A region rather than a list: rectangles that overlap once rounded outwards are merged, so no
    // pixel is painted twice.
    QRegion device;
    for (const QRect& rect : region.rectCount() <= FewRectangles ? region : QRegion(region.boundingRect()))
        device += toDevice(rect);
    for (const QRect& rect : device) {
        Canvas canvas(painter, placement(), pictures_, rect, {}, ratio_);
        paintWindow(canvas, form_, rect);
    }
    presenter_->painted(device);
    if (pacer_)
        pacer_->painted();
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
    // While a button is held, the form hears of no moves.
    if (event->buttons() == Qt::NoButton)
        form_.mouseMove(toDesign(event->position()));
}

void FormWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    form_.mouseMove({}, false);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Passes on the low 16 bits of Qt's key code: Key_A stays 0x41, Key_Return (0x01000004)
    // becomes 4. keyReleaseEvent() masks alike, so a press and its release carry the same code.
    form_.keyPress(event->key() & 0xffff, shiftCode(event->modifiers()));
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    form_.keyRelease(event->key() & 0xffff, shiftCode(event->modifiers()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays; its screen decides, after this event, as the screen may unload and take the window along.
    event->ignore();
    QMetaObject::invokeMethod(
        this, [this] { form_.requestClose(); }, Qt::QueuedConnection);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal)
        readRatio();
    if (event->type() == QEvent::ToolTip)
        return showToolTip(*static_cast<QHelpEvent*>(event));
    // The window is deleted inside this one.
    if (event->type() == QEvent::DeferredDelete)
        return QWidget::event(event);
    // A count and not a flag, since handling one event can deliver another to this window: it goes
    // 1, 2, 1, 0, and handlingEvent() stays true until the outermost one is over.
    ++eventDepth_;
    const bool handled = QWidget::event(event);
    --eventDepth_;
    return handled;
}

bool FormWindow::showToolTip(const QHelpEvent& help) {
    const QString tip = form_.toolTipAt(toDesign(help.pos()));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help.globalPos(), tip, this);
    // Handled even without a tip, so the event goes no further.
    return true;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The order matters: the new ratio and size decide the placement, from which updateCursor()
    // takes the cursor's scale.
    readRatio();
    updateCursor();
    repaintAll();
}

} // namespace platform
