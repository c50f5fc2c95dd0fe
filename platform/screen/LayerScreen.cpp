// The layer: a child window with a backing store of its own, drawn into in device pixels.
#include "platform/screen/LayerScreen.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QPainter>
#include <QWindow>

#include <climits>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

class LayerScreen final : public QWindow, public DirectScreen {
public:
    LayerScreen(QWindow& parent, const QRect& logical, double ratio)
        : QWindow(&parent), ratio_(ratio), area_(QRect(logical.topLeft() * ratio, logical.size() * ratio)),
          store_(this) {
        setSurfaceType(QSurface::RasterSurface);
        setFlag(Qt::WindowTransparentForInput);
        setGeometry(logical);
        store_.resize(logical.size());
        show();
    }

    ~LayerScreen() override {
        if (painting_)
            store_.endPaint();
    }

    QRect area() const override { return area_; }
    // Its buffer keeps what was drawn into it, whatever covers the window.
    bool readable() const override { return true; }

    void copy(const QRect& source, QPoint delta) override {
        QImage& pixels = begin();
        const QRect from = source.translated(-area_.topLeft());
        const auto rowBytes = std::size_t(from.width()) * sizeof(QRgb);
        const int x = from.x() * int(sizeof(QRgb));
        const int dx = delta.x() * int(sizeof(QRgb));
        // Rows are moved in the order that reads each before it is overwritten.
        const bool down = delta.y() > 0;
        for (int i = 0; i < from.height(); ++i) {
            const int y = down ? from.bottom() - i : from.top() + i;
            std::memmove(pixels.scanLine(y + delta.y()) + x + dx, pixels.constScanLine(y) + x, rowBytes);
        }
        drawn_ += from.translated(delta);
    }

    void put(QPoint at, const QImage& image) override {
        QImage& pixels = begin();
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at - area_.topLeft(), image);
        drawn_ += QRect(at - area_.topLeft(), image.size());
    }

    void flush() override {
        if (!painting_)
            return;
        store_.endPaint();
        painting_ = false;
        shown_ = true;
        if (isExposed())
            store_.flush(toLogical(drawn_));
        drawn_ = {};
    }

    int largestPut() const override { return INT_MAX; }

    // Whether its buffer is plain 32-bit pixels, one to a device pixel: then it is drawn into directly. Opens the
    // first paint, which the presenter's first drawing of the whole layer goes into.
    bool canDraw() {
        const QImage* buffer = openPaint();
        if (!buffer || buffer->size() != area_.size() ||
            (buffer->format() != QImage::Format_RGB32 && buffer->format() != QImage::Format_ARGB32_Premultiplied)) {
            store_.endPaint();
            painting_ = false;
            return false;
        }
        return true;
    }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (isExposed() && shown_ && !painting_)
            store_.flush(QRect(QPoint(), size()));
    }

private:
    // The buffer, when it is an image; its pixels are then drawn into through `pixels_` until the next flush.
    QImage* openPaint() {
        // No region: a buffer with an alpha channel is cleared where a paint begins, and a copy reads what it had.
        store_.beginPaint(QRegion());
        painting_ = true;
        QPaintDevice* device = store_.paintDevice();
        auto* buffer = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
        // One to a device pixel, whatever ratio the toolkit gave the buffer.
        if (buffer)
            pixels_ =
                QImage(buffer->bits(), buffer->width(), buffer->height(), buffer->bytesPerLine(), buffer->format());
        return buffer;
    }

    QImage& begin() {
        if (!painting_)
            openPaint();
        return pixels_;
    }

    QRegion toLogical(const QRegion& device) const {
        QRegion logical;
        for (const QRect& r : device)
            logical += QRectF(QPointF(r.topLeft()) / ratio_, QSizeF(r.size()) / ratio_).toAlignedRect();
        return logical;
    }

    double ratio_;
    QRect area_;
    QBackingStore store_;
    QImage pixels_;
    QRegion drawn_;
    bool painting_ = false;
    bool shown_ = false;
};

} // namespace

std::unique_ptr<DirectScreen> openLayerScreen(QWindow& parent, const QRect& device) {
    const double ratio = parent.devicePixelRatio();
    if (ratio != std::floor(ratio))
        return nullptr;
    const QRect logical = QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
    auto layer = std::make_unique<LayerScreen>(parent, logical, ratio);
    // Only a buffer of plain 32-bit pixels is drawn into directly.
    if (!layer->canDraw())
        return nullptr;
    return layer;
}

} // namespace platform
