// Forms in Qt windows.
#include "platform/QtFormHost.h"

#include "platform/Display.h"
#include "platform/Form.h"
#include "platform/FormWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

// Keeps one FormWindow per shown form, in a map keyed by the form's address, and hands the calls
// on to it. show() makes the window on first use and close() takes it out of the map; in between,
// the other per-form calls find it through windowOf() and do nothing for a form that has none.
// Because the key is an address, a form has to be closed before it dies, or a later form at the
// same address would get its window.
QtFormHost::QtFormHost(Display& display) : display_(display) {}

QtFormHost::~QtFormHost() = default;

namespace {

// Covers the whole screen; the explicit geometry also holds where no window manager maximises the window.
void showFullScreen(FormWindow& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();
}

} // namespace

FormWindow* QtFormHost::windowOf(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

void QtFormHost::show(Form& form) {
    // operator[] leaves an empty slot for a form not seen before, which is filled below; showing a
    // form again reuses its window.
    auto& window = windows_[&form];
    if (!window)
        window = std::make_unique<FormWindow>(form);
    if (form.windowState() == WindowState::Minimized)
        window->showMinimized();
    else
        showFullScreen(*window);
    window->raise();
    window->activateWindow();
}

void QtFormHost::close(Form& form) {
    if (auto it = windows_.find(&form); it != windows_.end()) {
        it->second->hide();
        // The call may come from one of the window's own event handlers, so the window lives on,
        // hidden, until control is back in the event loop. Releasing it first keeps the erase from
        // deleting it too.
        it->second.release()->deleteLater();
        windows_.erase(it);
    }
}

void QtFormHost::setWindowState(Form& form, WindowState state) {
    FormWindow* window = windowOf(form);
    if (!window)
        return;
    if (state == WindowState::Minimized) {
        window->showMinimized();
    } else {
        showFullScreen(*window);
        window->raise();
    }
}

void QtFormHost::activate(Form& form) {
    if (FormWindow* window = windowOf(form)) {
        // Also brings back a minimised window, as full screen replaces that state.
        showFullScreen(*window);
        window->raise();
        window->activateWindow();
    }
}

bool QtFormHost::isForeground(const Form& form) const {
    const FormWindow* window = windowOf(form);
    return window && window->isActiveWindow();
}

void QtFormHost::invalidate(Form& form, const QRect& designRect) {
    if (FormWindow* window = windowOf(form))
        window->invalidate(designRect);
}

void QtFormHost::scroll(Form& form, const QRect& designSource, QPoint delta) {
    if (FormWindow* window = windowOf(form))
        window->scroll(designSource, delta);
}

void QtFormHost::reveal(Form& form, const QRect& designRect, const QImage& picture, QPoint from) {
    if (FormWindow* window = windowOf(form))
        window->reveal(designRect, picture, from);
}

void QtFormHost::repaintNow(Form& form) {
    if (FormWindow* window = windowOf(form))
        window->repaintAll();
}

void QtFormHost::cursorChanged(Form& form) {
    if (FormWindow* window = windowOf(form))
        window->updateCursor();
}

void QtFormHost::presentationChanged() {
    for (auto& [form, window] : windows_)
        window->repaintAll();
}

int QtFormHost::surfaceScale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    // The screen's size is in device-independent pixels: 960 x 540 at a ratio of 2 is really 1920
    // x 1080.
    const QSize size = screen->size() * screen->devicePixelRatio();
    // The smaller ratio is the one at which the whole design fits. 1920 x 1080 gives 1.875 and
    // about 1.41, so 1.41 counts and the result is 2; 1024 x 768 gives exactly 1 and stays at 1.
    const double s = std::min(size.width() / double(Form::DesignWidth), size.height() / double(Form::DesignHeight));
    return s > 1.0 ? 2 : 1;
}

} // namespace platform
