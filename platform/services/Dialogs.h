// Modal message and input boxes: Qt dialogs in the program, scripted answers in tests.
#pragma once

#include <QString>
#include <deque>
#include <functional>

namespace platform {

enum class MessageIcon { Information, Critical };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows `text` with an OK button and waits until it is closed. Timers keep running meanwhile.
    virtual void messageBox(const QString& text, const QString& title, MessageIcon icon) = 0;
    // Asks for one line of text of at most `maxLength` characters, never cutting what is typed: the box says how
    // many are left or too many. Returns the empty string when the player cancels.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                             int maxLength) = 0;
};

// Records every dialog and answers input boxes from a script; `whileOpen` runs inside each dialog, so a test can
// let time pass while it is up.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        bool input;
        QString text;
        QString title;
        MessageIcon icon;
        QString defaultText;
        int maxLength;
    };

    void messageBox(const QString& text, const QString& title, MessageIcon icon) override {
        shown.push_back({false, text, title, icon, {}, 0});
        if (whileOpen)
            whileOpen();
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, int maxLength) override {
        shown.push_back({true, prompt, title, MessageIcon::Information, defaultText, maxLength});
        if (whileOpen)
            whileOpen();
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<QString> answers;
    std::vector<Shown> shown;
    std::function<void()> whileOpen;
};

} // namespace platform
