// Modal dialogs in the game's own look. Their nested event loop keeps every timer and movie running.
#include "platform/screen/QtDialogs.h"

#include "platform/pixels/CarriedFonts.h"
#include "platform/screen/FormWindow.h"
#include "platform/screen/GameDialog.h"

#include <QApplication>

namespace platform {

namespace {

// The window the box belongs to: the active one, else the game's shown window (a compositor may not have given
// it the focus yet), so that the box is that window's child and centred on it.
QWidget* gameWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<FormWindow*>(window))
            return window;
    return nullptr;
}

} // namespace

void QtDialogs::messageBox(const QString& text, const QString& title, MessageIcon icon) {
    ensureCarriedFonts();
    GameDialog box(gameWindow(), title, text, icon);
    box.exec();
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText, int maxLength) {
    ensureCarriedFonts();
    GameDialog box(gameWindow(), title, prompt, defaultText, maxLength);
    return box.exec() == QDialog::Accepted ? box.text() : QString();
}

} // namespace platform
