// The game's own modal box for messages and for the player's name: its colours, fonts and frame, sized in pixels of
// the 1024 x 768 design and scaled with the presentation, centred on the design.
#pragma once

#include "platform/services/Dialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {

class GameDialog final : public QDialog {
public:
    // A message box: the text, its icon and a 确定 button; Enter and Esc both close it.
    GameDialog(QWidget* over, const QString& title, const QString& text, MessageIcon icon);
    // A name box: the prompt, a field holding `defaultText` (selected) and 确定 and 取消. The field never cuts: it
    // counts the characters left under `maxLength`, and over it says by how many and holds 确定 back.
    GameDialog(QWidget* over, const QString& title, const QString& prompt, const QString& defaultText, int maxLength);

    QString text() const;
    // Pixels of the 1024 x 768 design to one of the screen's, as the presentation scales the screens.
    double scale() const { return scale_; }
    // The count line under the name field, as shown.
    QString remainingText() const;
    bool acceptEnabled() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameDialog(QWidget* over, const QString& title, const QString& text, bool critical);
    int px(double designPixels) const;
    void addButtons(bool withCancel);
    void updateRemaining();
    void placeOver(QWidget* over);

    double scale_ = 1.0;
    bool critical_ = false;
    bool withIcon_ = false;
    QString title_;
    QLabel* body_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* remaining_ = nullptr;
    QPushButton* accept_ = nullptr;
    int maxLength_ = 0;
};

} // namespace platform
