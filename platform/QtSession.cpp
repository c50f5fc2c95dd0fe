// The Qt application.
#include "platform/QtSession.h"

#include "platform/FilePaths.h"
#include "platform/movie/QtSoundOutput.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Starts the Qt application only where the environment names a display or a Qt platform, and then
// runs and ends its event loop. Without one the constructor returns with app_ empty, because
// QApplication would abort the process on failing to reach a display. The code given to quit() is
// what exec() returns.
bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as not set.
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

QtSession::QtSession(int& argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(stderr, "kivora: no display available; start it from a desktop session (DISPLAY is not set).\n");
        return;
    }
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kivora"));
    // Hiding or closing the last window must not end the event loop; quit() does.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtSession::~QtSession() = default;

QSize QtSession::desktopSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QString QtSession::applicationFolder() const {
    return programFolder();
}

std::unique_ptr<SoundOutput> QtSession::makeSound() const {
    return std::make_unique<QtSoundOutput>();
}

int QtSession::exec() {
    return QApplication::exec();
}

void QtSession::quit(int code) {
    QCoreApplication::exit(code);
}

} // namespace platform
