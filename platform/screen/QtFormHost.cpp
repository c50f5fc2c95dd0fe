// Forms in Qt windows.
#include "platform/screen/QtFormHost.h"

#include "platform/forms/Form.h"
#include "platform/screen/FormWindow.h"
#include "platform/screen/X11Launch.h"
#include "platform/services/Display.h"

#include <QApplication>
#include <QScreen>
#include <utility>

namespace platform {

QtFormHost::QtFormHost(Display& display) : display_(display) {}

QtFormHost::~QtFormHost() = default;

namespace {

// Covers the whole screen; the explicit geometry also holds where no window manager maximises the window.
void showFullScreen(FormWindow& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();
}

// Brings the window to the front, and the open modal dialog above it: where no window manager keeps a dialog
// above its window, the raised window would cover the one thing that takes clicks.
// A raised game keeps its modal dialog above it.
void raiseModal(bool activate) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        if (activate)
            modal->activateWindow();
    }
}

void bringToFront(FormWindow& window, bool activate) {
    window.raise();
    if (activate)
        window.activateWindow();
    raiseModal(activate);
}

} // namespace

FormWindow* QtFormHost::windowOf(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

void QtFormHost::show(Form& form) {
    auto& window = windows_[&form];
    if (!window) {
        window = std::make_unique<FormWindow>(form, pictures_);
        // The screen may change its size while the game runs; nothing but the program makes the window follow it
        // where no window manager does.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            QObject::connect(screen, &QScreen::geometryChanged, window.get(), [shown = window.get()] {
                if (!shown->isMinimized())
                    showFullScreen(*shown);
            });
    }
    if (form.windowState() == WindowState::Minimized)
        window->showMinimized();
    else
        showFullScreen(*window);
    bringToFront(*window, true);
}

void QtFormHost::close(Form& form) {
    if (auto it = windows_.find(&form); it != windows_.end()) {
        it->second->hide();
        // At once where it can be, so that its buffer is freed before the next screen's window first paints.
        if (it->second->handlingEvent())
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
        bringToFront(*window, false);
    }
}

void QtFormHost::activate(Form& form) {
    FormWindow* window = windowOf(form);
    if (!window)
        return;
    showFullScreen(*window);
    window->raise();
    // The Wayland plugin hands the variable's token to the compositor with the activation, and removes it.
    if (!activationToken_.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", std::exchange(activationToken_, {}));
    window->activateWindow();
    if (!startupId_.isEmpty()) {
        activateForLaunch(*window, startupId_);
        endLaunch(std::exchange(startupId_, {}));
    }
    raiseModal(true);
}

void QtFormHost::handOver(const QByteArray& activationToken, const QByteArray& startupId,
                          const std::function<void()>& raise) {
    activationToken_ = activationToken;
    startupId_ = startupId;
    raise();
    // A token left over would let a later activation take the focus for a launch long gone.
    activationToken_.clear();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    endLaunch(std::exchange(startupId_, {}));
}

bool QtFormHost::isForeground(const Form& form) const {
    const FormWindow* window = windowOf(form);
    return window && window->isActiveWindow();
}

void QtFormHost::invalidate(Form& form, const QRect& designRect) {
    if (FormWindow* window = windowOf(form))
        window->invalidate(designRect);
}

void QtFormHost::lookChanged(Form& form, const Control& control, const QRect& designRect) {
    if (FormWindow* window = windowOf(form))
        window->lookChanged(control, designRect);
}

void QtFormHost::moved(Form& form, const Control& control, const QRectF& before, const QRectF& was) {
    if (FormWindow* window = windowOf(form))
        window->moved(control, before, was);
}

void QtFormHost::cursorChanged(Form& form) {
    if (FormWindow* window = windowOf(form))
        window->updateCursor();
}

void QtFormHost::presentationChanged() {
    for (auto& [form, window] : windows_)
        window->repaintAll();
}

void QtFormHost::prepare(const PicturePtr& picture) {
    pictures_.of(picture, surfaceScale());
}

double QtFormHost::surfaceScale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Placement::fitting((QSizeF(screen->size()) * screen->devicePixelRatio()).toSize()).scale : 1.0;
}

} // namespace platform
