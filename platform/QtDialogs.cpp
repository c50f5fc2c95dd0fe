// Modal Qt dialogs. Their nested event loop keeps every timer and movie running.
#include "platform/QtDialogs.h"

#include "platform/CarriedFonts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

// Shows a message or asks for one line of text, holding the caller in a nested event loop until
// the user answers. Both dialogs call ensureCarriedFonts() before any widget is built and take the
// active window as parent; with no active window they stand on their own.
void QtDialogs::messageBox(const QString& text, const QString& title, MessageIcon icon) {
    ensureCarriedFonts();
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    ensureCarriedFonts();
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    // Cancelling or closing the dialog gives a null string, so a caller testing isEmpty() cannot
    // tell it from OK on an empty field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace platform
