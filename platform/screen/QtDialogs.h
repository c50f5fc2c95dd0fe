// Modal Qt dialogs for the message and input boxes.
#pragma once

#include "platform/services/Dialogs.h"

namespace platform {

class QtDialogs final : public Dialogs {
public:
    void messageBox(const QString& text, const QString& title, MessageIcon icon) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, int maxLength) override;
};

} // namespace platform
