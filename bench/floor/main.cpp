// The floor: a bare Qt program with what the trading screen cannot do without (one borderless full-screen window and
// its eight timers at the same intervals) and nothing else, so that Kivora's idle costs have something to be
// measured against.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();

    // The trading screen's timers: game clock, risk check, animation tick, ticker, tip, timed prompt, wink, glitter.
    constexpr std::array intervals{1000, 3500, 25, 25, 200, 100, 100, 130};
    std::array<std::unique_ptr<QTimer>, intervals.size()> timers;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        timers[i] = std::make_unique<QTimer>();
        timers[i]->setTimerType(Qt::PreciseTimer);
        QObject::connect(timers[i].get(), &QTimer::timeout, [] {});
        timers[i]->start(intervals[i]);
    }
    return app.exec();
}
