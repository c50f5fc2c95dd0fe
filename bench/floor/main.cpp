// The floor: a bare Qt program with what the trading screen cannot do without (one borderless full-screen window and
// its eight timers at the same intervals) and nothing else, so that Kivora's idle costs have something to be
// measured against. Built with KIVORA_FLOOR_TICKER it also scrolls a strip the size of the trading screen's ticker
// by one pixel every 25 ms: what the ticker alone costs through Qt's painting, with no forms runtime in between.
// Built with KIVORA_FLOOR_COPY it scrolls the strip the least costly way X11 allows: the X server copies the band
// one pixel to the left and only the one new column is sent, in one write a tick. No moving ticker costs less.
// Built with KIVORA_FLOOR_LAYER it repaints the strip in a child window with a buffer of its own (on Wayland a
// subsurface), the least costly way a Qt program moves the ticker there: a flush of the whole window copies all of
// its buffer, the strip's own copies only the strip.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

#ifdef KIVORA_FLOOR_COPY
#include <xcb/xcb.h>
#endif
#ifdef KIVORA_FLOOR_LAYER
#include <QRasterWindow>
#include <QWindow>
#endif

namespace {

#ifdef KIVORA_FLOOR_TICKER
constexpr bool WithTicker = true;
#else
constexpr bool WithTicker = false;
#endif
#ifdef KIVORA_FLOOR_COPY
constexpr bool CopiesTicker = true;
#else
constexpr bool CopiesTicker = false;
#endif
#ifdef KIVORA_FLOOR_LAYER
constexpr bool LayersTicker = true;
#else
constexpr bool LayersTicker = false;
#endif

// The ticker's band: 553 x 25 pixels at (45, 726) of the 1024 x 768 design; its slogan is 1090 pixels long.
constexpr QRect Band(45, 726, 553, 25);
constexpr int SloganWidth = 1090;
constexpr QColor Background(0x12, 0x2B, 0x6E);

#ifdef KIVORA_FLOOR_LAYER
// The strip in a window of its own inside the floor's.
class Strip final : public QRasterWindow {
public:
    explicit Strip(const QImage& slogan) : slogan_(slogan) {}
    void scrollTo(int offset) {
        offset_ = offset;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), Background);
        p.drawImage(offset_, 0, slogan_);
    }

private:
    const QImage& slogan_;
    int offset_ = Band.width();
};
#endif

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
#if defined(KIVORA_FLOOR_COPY)
        copyBand();
#elif defined(KIVORA_FLOOR_LAYER)
        if (!strip_) {
            strip_ = std::make_unique<Strip>(slogan_);
            strip_->setParent(windowHandle());
            strip_->setFlag(Qt::WindowTransparentForInput);
            strip_->setGeometry(Band);
            strip_->show();
        }
        strip_->scrollTo(offset_);
#else
        update(Band);
#endif
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!WithTicker && !CopiesTicker)
            return;
        QPainter p(this);
        p.fillRect(Band, Background);
        p.setClipRect(Band);
        p.drawImage(Band.left() + offset_, Band.top(), slogan_);
    }

private:
#ifdef KIVORA_FLOOR_COPY
    void copyBand() {
        if (!connection_) {
            auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
            if (!x11)
                return;
            connection_ = x11->connection();
            gc_ = xcb_generate_id(connection_);
            const uint32_t noExposures = 0;
            xcb_create_gc(connection_, gc_, xcb_window_t(winId()), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        }
        const auto window = xcb_window_t(winId());
        xcb_copy_area(connection_, window, window, gc_, int16_t(Band.x() + 1), int16_t(Band.y()), int16_t(Band.x()),
                      int16_t(Band.y()), uint16_t(Band.width() - 1), uint16_t(Band.height()));
        const int x = Band.width() - 1 - offset_;
        for (int y = 0; y < Band.height(); ++y)
            column_[std::size_t(y)] = x >= 0 && x < SloganWidth
                                          ? reinterpret_cast<const std::uint32_t*>(slogan_.constScanLine(y))[x]
                                          : Background.rgb();
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc_, 1, uint16_t(Band.height()),
                      int16_t(Band.right()), int16_t(Band.y()), 0, 24, uint32_t(sizeof column_),
                      reinterpret_cast<const uint8_t*>(column_.data()));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_gcontext_t gc_ = 0;
    std::array<std::uint32_t, Band.height()> column_{};
#endif
#ifdef KIVORA_FLOOR_LAYER
    std::unique_ptr<Strip> strip_;
#endif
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
        if ((WithTicker || CopiesTicker || LayersTicker) && i == ticker)
            QObject::connect(timers[i].get(), &QTimer::timeout, &window, &Window::scroll);
        else
            QObject::connect(timers[i].get(), &QTimer::timeout, [] {});
        timers[i]->start(intervals[i]);
    }
    return app.exec();
}
