// The floor: a bare Qt program with what the trading screen cannot do without (one borderless full-screen window and
// its eight timers at the same intervals) and nothing else, so that Kivora's idle costs have something to be
// measured against. Built with KIVORA_FLOOR_TICKER it also scrolls a strip the size of the trading screen's ticker
// by one pixel every 25 ms: what the ticker alone costs through Qt's painting, with no forms runtime in between.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

namespace {

#ifdef KIVORA_FLOOR_TICKER
constexpr bool WithTicker = true;
#else
constexpr bool WithTicker = false;
#endif

// The ticker's band: 553 x 25 pixels at (45, 726) of the 1024 x 768 design; its slogan is 1090 pixels long.
constexpr QRect Band(45, 726, 553, 25);
constexpr int SloganWidth = 1090;

class Window final : public QWidget {
public:
    Window() {
        setWindowTitle(QStringLiteral("Floor"));
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
        slogan_.fill(QColor(0xF2, 0xC0, 0x3A));
    }

    void scroll() {
        offset_ = offset_ > -(SloganWidth - 600) / 2 ? offset_ - 1 : Band.width();
        update(Band);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!WithTicker)
            return;
        QPainter p(this);
        p.fillRect(Band, QColor(0x12, 0x2B, 0x6E));
        p.setClipRect(Band);
        p.drawImage(Band.left() + offset_, Band.top(), slogan_);
    }

private:
    QImage slogan_{SloganWidth, Band.height(), QImage::Format_RGB32};
    int offset_ = Band.width();
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();

    // The trading screen's timers: game clock, risk check, animation tick, ticker, tip, timed prompt, wink, glitter.
    constexpr std::array intervals{1000, 3500, 25, 25, 200, 100, 100, 130};
    constexpr std::size_t ticker = 3;
    std::array<std::unique_ptr<QTimer>, intervals.size()> timers;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        timers[i] = std::make_unique<QTimer>();
        timers[i]->setTimerType(Qt::PreciseTimer);
        if (WithTicker && i == ticker)
            QObject::connect(timers[i].get(), &QTimer::timeout, &window, &Window::scroll);
        else
            QObject::connect(timers[i].get(), &QTimer::timeout, [] {});
        timers[i]->start(intervals[i]);
    }
    return app.exec();
}
