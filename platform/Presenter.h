// Puts a form's small changes on screen directly, bypassing the toolkit's repaint of the window: what changed is
// drawn into an image of its own and sent as it is, and a picture sliding by whole pixels is copied where it
// lies on screen. Changes collect during one pass of the event loop and go out together.
#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>
#include <optional>
#include <vector>

namespace platform {

// Where the presenter draws: the window on the display, or an image in tests.
class DirectScreen {
public:
    virtual ~DirectScreen() = default;
    // Whether what the window shows can be read back: the window is on screen and nothing covers it.
    virtual bool readable() const = 0;
    // Moves the window's pixels in `source` (device pixels) by `delta`.
    virtual void copy(const QRect& source, QPoint delta) = 0;
    // Sends or draws `image` before it returns: the image may be drawn into again afterwards.
    virtual void put(QPoint at, const QImage& image) = 0;
    // Sends what was drawn.
    virtual void flush() = 0;
    // The largest image `put` takes, in pixels.
    virtual int largestPut() const = 0;
};

// What the presenter needs of the window.
class PresentedWindow {
public:
    virtual ~PresentedWindow() = default;
    virtual QTransform designToWindow() const = 0;
    // Whether the window is on screen at all; while it is not, everything waits for the toolkit's repaint.
    virtual bool onScreen() const = 0;
    // Draws the window's pixels from `origin` on into `image`.
    virtual void render(QImage& image, QPoint origin) const = 0;
    // The window's own rectangle, in device pixels.
    virtual QRect bounds() const = 0;
    // Leaves the rectangle to the toolkit's own repaint.
    virtual void repaintLater(const QRect& device) = 0;
};

class Presenter {
public:
    Presenter(PresentedWindow& window, DirectScreen& screen) : window_(window), screen_(screen) {}

    // The device rectangle that repainting `design` (design pixels) touches.
    static QRect deviceRect(const QTransform& designToWindow, const QRect& design);

    void invalidate(const QRect& design);
    // The form's pixels in `designSource` now show at `designSource + delta`.
    void scroll(const QRect& designSource, QPoint delta);
    // The form now shows the part of `picture` from `from` on, one to a design pixel, in `design`.
    void reveal(const QRect& design, const QImage& picture, QPoint from);
    // Sends everything collected since the last call.
    void present();
    // Leaves `device` to the toolkit's repaint; until it is done, what the window shows there is out of date.
    void repaintByToolkit(const QRect& device);
    void painted(const QRegion& device) { waitingForToolkit_ -= device; }

private:
    enum class Kind { Repaint, Copy, Put };
    struct Change {
        Kind kind;
        QRect device;   // what changes; for a copy, where the pixels go
        QPoint delta;   // a copy's, from `device - delta`
        QImage picture; // a put's, shared with the form's picture, not copied
        QPoint from;    // where in `picture` a put's part starts
    };

    // Where design pixels fall on whole device pixels one to one, the device point of the design's origin.
    std::optional<QPoint> unscaledOrigin() const;

    // An image of `size` to draw into; the few sizes that come back every frame keep theirs, and with it their
    // paint engine.
    QImage& buffer(QSize size);
    // The part of its picture that a put shows, as the screen takes it.
    QImage pieceOf(const Change& put);
    void send(const std::vector<Change>& changes);

    PresentedWindow& window_;
    DirectScreen& screen_;
    std::vector<QImage> buffers_;
    std::vector<Change> changes_;
    QRegion waitingForToolkit_;
};

} // namespace platform
