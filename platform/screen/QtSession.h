// The Qt application of the program: refuses cleanly without a display, knows the desktop and the program's folder.
#pragma once

#include "platform/services/Sound.h"

#include <QSize>
#include <QString>
#include <memory>

class QApplication;

namespace platform {

class QtSession {
public:
    // `desktopEntry` names the desktop entry that the windows belong to: their Wayland app id and X11 class.
    QtSession(int& argc, char** argv, const QString& desktopEntry);
    ~QtSession();

    // False when no display is available; the reason was printed in one line.
    bool ready() const { return app_ != nullptr; }
    QSize desktopSize() const;
    // The folder of the program file, its bytes kept whatever their encoding; empty when it cannot be found.
    QString applicationFolder() const;
    std::unique_ptr<SoundOutput> makeSound() const;
    int exec();
    void quit(int code);
    // Ends the process now with `code`, from inside any handler: nothing on the stack below runs again, no
    // destructor runs. For an end whose tidying the caller has done.
    [[noreturn]] void endNow(int code);

private:
    std::unique_ptr<QApplication> app_;
};

} // namespace platform
