// Modal dialogs in the game's own look. Their nested event loop keeps every timer and movie running.
#include "platform/screen/QtDialogs.h"

#include "platform/pixels/CarriedFonts.h"
#include "platform/screen/GameDialog.h"

#include <QApplication>

namespace platform {

void QtDialogs::messageBox(const QString& text, const QString& title, MessageIcon icon) {
    ensureCarriedFonts();
    GameDialog box(QApplication::activeWindow(), title, text, icon);
    box.exec();
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText, int maxLength) {
    ensureCarriedFonts();
    GameDialog box(QApplication::activeWindow(), title, prompt, defaultText, maxLength);
    return box.exec() == QDialog::Accepted ? box.text() : QString();
}

} // namespace platform
