// Turns a form's changes into device pixels on the window. Changes collect during one pass of the event loop and
// go out together. Where the window can be drawn on directly (X11), what changed is drawn into an image of its own
// and sent as it is, and a picture sliding by whole device pixels is drawn from the copy the display keeps of it.
// Elsewhere the box a picture slides in gets a layer of its own where the window allows one (Wayland), and there
// the picture's pixels are copied where they lie, with only what it brings into view sent; every other change goes
// to the toolkit's repaint of the window. What is drawn for states that come back (a hand poking to and fro, a
// picture blinking) is kept and put again as it was.
#pragma once

#include "platform/pixels/ColumnRuns.h"
#include "platform/pixels/Placement.h"
#include "platform/pixels/RepaintMemo.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <array>
#include <memory>
#include <vector>

namespace platform {

class Control;
class Picture;
class PictureBox;
class ScaledPictures;

// Where the presenter draws directly: the window on the display, or an image in tests.
class DirectScreen {
public:
    virtual ~DirectScreen() = default;
    // The device pixels it draws on; the rest of the window is left to the toolkit.
    virtual QRect area() const = 0;
    // Whether what the window shows can be read back: the window is on screen and nothing covers it. A screen that
    // keeps pictures (see keepsPictures) is never read back.
    virtual bool readable() const { return false; }
    // Moves the window's pixels in `source` (device pixels) by `delta`; asked only of a readable screen.
    virtual void copy(const QRect& /*source*/, QPoint /*delta*/) {}
    // Sends or draws `image` before it returns: the image may be drawn into again afterwards.
    virtual void put(QPoint at, const QImage& image) = 0;
    // As `put`, for an image that stays as it is and comes back: the screen may keep it where it draws from, so
    // that putting it again sends nothing.
    virtual void putKept(QPoint at, const QImage& image) { put(at, image); }
    // Draws `part` of `picture` at `at`, `bare` where the part reaches past the picture, with `overlay`
    // (premultiplied, as big as the part) laid over it unless it is null. The screen may keep the picture and the
    // overlay where it draws from, so that neither goes out again. False where the screen cannot, and nothing is
    // drawn.
    virtual bool putPart(QPoint /*at*/, const QImage& /*picture*/, const QRect& /*part*/, const QImage& /*overlay*/,
                         QColor /*bare*/) {
        return false;
    }
    // Whether `putPart` draws from pictures kept where the screen draws from: a part then costs one request
    // whatever its size, and a sliding picture is drawn from it rather than moved on screen.
    virtual bool keepsPictures() const { return false; }
    // Sends what was drawn.
    virtual void flush() = 0;
    // The largest image `put` takes, in pixels.
    virtual int largestPut() const = 0;
};

// What the presenter needs of the window.
class PresentedWindow {
public:
    virtual ~PresentedWindow() = default;
    virtual Placement placement() const = 0;
    // Whether the window is on screen at all; while it is not, everything waits for the toolkit's repaint.
    virtual bool onScreen() const = 0;
    // Draws the window's device pixels from `origin` on into `image`.
    virtual void render(QImage& image, QPoint origin) const = 0;
    // The window's own rectangle, in device pixels.
    virtual QRect bounds() const = 0;
    // Leaves the device rectangle to the toolkit's own repaint.
    virtual void repaintLater(const QRect& device) = 0;
    // A screen of its own over at least `device`, shown above the window; null where there can be none.
    virtual std::unique_ptr<DirectScreen> openLayer(const QRect& device) = 0;
};

class Presenter {
public:
    // Without a direct screen every change goes to the toolkit's repaint, but for a layer where a picture slides.
    Presenter(PresentedWindow& window, DirectScreen* screen, ScaledPictures& pictures)
        : window_(window), screen_(screen), pictures_(pictures) {}

    void invalidate(const QRectF& design);
    // `control` changed only how it looks, and only in `design`: it swapped its picture or was shown or hidden.
    void lookChanged(const Control& control, const QRectF& design);
    // `control` moved: it showed in `before` and lay at `was` (design pixels).
    void moved(const Control& control, const QRectF& before, const QRectF& was);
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
        QImage picture; // a put's, shared with the scaled picture, not copied
        QPoint from;    // where in `picture` a put's part starts
        QImage overlay; // laid over a put's part: a faded end
        QColor bare;    // where a put's part reaches past its picture
    };
    // What a slide of a control's picture needs of the form but where the picture lies: the same from frame to
    // frame, so worked out once, and again after anything else on the form changed or the window did.
    struct SlidePlan {
        const Control* control = nullptr; // none once the plan is dropped
        const Picture* picture = nullptr;
        QSizeF size;
        QRect bounds; // the window's
        Placement placement;
        QImage scaled;
        double margin = 0; // how far past its rectangle a picture may reach (design pixels)
        QRectF shown;      // the box it slides in (design pixels)
        QRect clip;        // where its pixels copy: the box but for its faded ends
        // What paints above the control and meets the box. A vector: Qt 6.4's QVarLengthArray move-assignment
        // loses the buffer of a target that had outgrown its own storage, and a plan is assigned anew each time.
        std::vector<QRectF> above;
        // A box with faded ends: the ends, and the colour they show where the picture leaves them bare (invalid
        // when the box may show anything else there).
        const PictureBox* faded = nullptr;
        std::array<QRectF, 2> ends;
        std::array<QRect, 2> endsOnDevice;
        bool wholeBox = false;
        QColor bare;
    };

    // The device pixels a change of `design` touches; at the design's edge the bars beyond it too.
    QRect deviceRect(const QRectF& design) const;
    void repaint(const QRect& device);
    // Forgets what was kept of `design` and repaints it.
    void drawAnew(const QRectF& design);
    // Where a control shown in `design` may draw: a scaled picture reaches a device pixel or so past its rectangle.
    QRect reach(const QRectF& design) const;
    // The looks of the moving and swapping controls that reach `device`, shown or hidden.
    RepaintMemo::State stateIn(const QRect& device) const;
    // Draws `band` from the form and puts it, or puts what was kept of it in the same state.
    void putDrawn(const QRect& band);
    // Forgets the faded ends sent where `device` is drawn anew: the next slide sends them again.
    void forgetEndsIn(const QRect& device);
    // The control, reaching `design`, moved or changed its look: its look is part of the memo's states.
    void track(const Control& control, const QRectF& design);
    // Moves the control's pixels on screen when that gives what a repaint would; false when it does not. It showed
    // in `before` and shows in `after`.
    bool slide(const Control& control, const QRectF& before, const QRectF& after, const QRectF& was);
    // The plan for a slide of `control`, which lay at `was` and lies at `now`; null where its pixels cannot move on
    // screen.
    const SlidePlan* planSlide(const Control& control, const QRectF& was, const QRectF& now);
    // Something the plan was worked out from changed: the next slide plans anew.
    void dropPlan() { plan_.control = nullptr; }
    // The ends of the box that it paints over its children (see PictureBox::plainRect), where they meet `area`,
    // after the picture slid to `at` within it.
    void overlaySlide(const SlidePlan& plan, QPoint at, const QRectF& area);
    // Where the window has no direct screen: a layer over `clip`, the box a picture slides in, once.
    void openLayer(const QRect& clip);
    // A window resized past its layer repaints whole: the layer goes with what it showed.
    void dropMisplacedLayer();

    // An image of `size` to draw into; the few sizes that come back every frame keep theirs, and with it their
    // paint engine.
    QImage& buffer(QSize size);
    // The part of its picture that a put shows, its overlay laid over it, as the screen takes it.
    QImage pieceOf(const Change& put);
    void send(const std::vector<Change>& changes);
    // Draws `dirty` from the form and puts what lies in `direct`, or leaves it to the toolkit's repaint; whether
    // anything was put.
    bool sendRepaints(QRegion dirty, const QRect& direct);

    PresentedWindow& window_;
    DirectScreen* screen_;
    ScaledPictures& pictures_;
    std::unique_ptr<DirectScreen> layer_;
    bool layerAsked_ = false;
    // The window's bounds the layer was placed for; when they change it goes, and the next slide places another.
    QRect layerFor_;
    // What the toolkit repainted beneath the layer: the layer draws it again.
    QRegion layerStale_;
    std::vector<QImage> buffers_;
    std::vector<Change> changes_;
    // Each end as last put: where, and the part of which strip lay under it. An end whose pixels are the same is not
    // sent again (the slogan's gaps), until anything else draws there.
    struct SentEnd {
        QRect device;
        qint64 strip = 0;
        QPoint from;
    };
    std::array<SentEnd, 2> sentEnds_;
    // The last slide's plan: any change on the form but that control's moves drops it.
    SlidePlan plan_;
    ColumnRuns stripRuns_;
    RepaintMemo memo_;
    // The window's bounds what the memo keeps was drawn for.
    QRect memoFor_;
    QRegion waitingForToolkit_;
};

} // namespace platform
