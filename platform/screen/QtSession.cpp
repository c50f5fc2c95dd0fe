// The Qt application.
#include "platform/screen/QtSession.h"

#include "platform/files/FilePaths.h"
#include "platform/screen/FormAccessible.h"
#include "platform/screen/PaintThreads.h"
#include "platform/sound/PulseSoundOutput.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

namespace platform {

namespace {

bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

const char* displayName() {
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "";
}

// The toolkit's messages while it connects to the display. When it cannot connect it ends the process as if it had
// crashed; one plain line and exit code 1 take the place of its messages then, as when there is no display at all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category), text});
        return;
    }
    std::fprintf(stderr, "kivora: cannot open the display \"%s\"; start it from a desktop session.\n", displayName());
    std::fflush(stderr);
    std::_Exit(1);
}

// The program's icon at every pixel size the package installs, packed into the program: it shows even where the
// package is not installed.
QIcon programIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}

// Gives the windows their icon once the first one has been shown: the toolkit decodes every size and sends it to
// the display server with each window, some 9 ms that the first frame need not wait for.
class IconAfterFirstFrame final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            qApp->removeEventFilter(this);
            // After the painting that answers the exposure.
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(programIcon()); });
        }
        return false;
    }
};


// 16 bits a pixel: the fewest colours the toolkit's painting engine draws in.
constexpr int LeastDepth = 16;

// Why the program cannot play on this display under these limits; empty when it can.
std::string refusal() {
    // The toolkit draws nothing on a display of a few colours (a palette of 256): a black screen, then a crash.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < LeastDepth)
        return "the display \"" + std::string(displayName()) + "\" shows " + std::to_string(screen->depth()) +
               " bits a pixel; the game needs thousands of colours (" + std::to_string(LeastDepth) + " bits or more).";
    if (!startPaintThreads())
        return "cannot start the threads it draws and plays sound with; a memory or process limit is too low.";
    return {};
}

} // namespace

QtSession::QtSession(int& argc, char** argv, const QString& desktopEntry) {
    // Pictures and surfaces of a few megabytes come and go with each screen. Left to itself the allocator raises
    // its threshold after the first is freed and takes the later ones from the heap, which keeps the pages of the
    // screens gone by; mapped apart, each is handed back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Each arena of its own a thread takes reserves 64 MB of address space, which a memory limit counts: the few
    // threads share two.
    mallopt(M_ARENA_MAX, 2);
    if (!displayAvailable()) {
        std::fprintf(stderr, "kivora: no display available; start it from a desktop session (DISPLAY is not set).\n");
        return;
    }
    // Qt 6.4 takes a window for hidden when the compositor's frame is 100 ms late, and when it is shown again drops
    // the update request that waited for the frame: the window's paced repaints would then wait a second each.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // What the display or the limits cannot give ends the program with one line in place of the toolkit's messages,
    // at once: a pool thread that never started would be waited for at the exit.
    if (const std::string refused = refusal(); !refused.empty()) {
        std::fprintf(stderr, "kivora: %s\n", refused.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    for (const HeldMessage& message : heldMessages)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    heldMessages.clear();
    // The toolkit makes the X11 class of the application's name.
    QApplication::setApplicationName(desktopEntry);
    QGuiApplication::setDesktopFileName(desktopEntry);
    // Before a screen reader first asks for the program.
    QAccessible::installFactory(&FormAccessible::create);
    app_->installEventFilter(new IconAfterFirstFrame(app_.get()));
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
    return std::make_unique<PulseSoundOutput>();
}

int QtSession::exec() {
    return QApplication::exec();
}

void QtSession::quit(int code) {
    QCoreApplication::exit(code);
}

void QtSession::endNow(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace platform
