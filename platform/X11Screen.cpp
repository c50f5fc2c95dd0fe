// Drawing on an X11 window over the toolkit's connection: images put straight into the window, copies within it,
// and whether anything covers it, from the display's visibility notices.
#include "platform/X11Screen.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Draws on a widget's X11 window directly, over the connection Qt already has. openX11Screen()
// checks that the window takes RGB32 pixels as they are, asks for visibility events and returns an
// X11Screen, or null if a check fails. That object queues copies and puts through one graphics
// context until flush() sends them. Its event filter follows whether the window is covered, which
// readable() reports and copy() depends on.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A window's attributes carry just the id of its visual, so the masks have to be looked up through
// every screen and depth. Null, when no visual matches, makes takesRgb32() answer false.
const xcb_visualtype_t* findVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto roots = xcb_setup_roots_iterator(setup); roots.rem; xcb_screen_next(&roots)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(roots.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

// Depth counts the bits that matter, not those a pixel takes up in an image: depth 24 is usually
// stored in 32. The 0 for an unlisted depth fails the caller's comparison.
int bitsPerPixel(const xcb_setup_t* setup, int depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    }
    return 0;
}

// Whether the window's pixels are laid out as those of a QImage::Format_RGB32 on this machine.
bool takesRgb32(const xcb_setup_t* setup, const xcb_visualtype_t* visual, int depth) {
    // With all of this true an image's bytes can be sent unconverted. On a little-endian machine
    // the pixel 0xff112233 lies in memory as 33 22 11 ff, which the masks read as red 11, green
    // 22, blue 33.
    return setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST && depth == 24 && bitsPerPixel(setup, depth) == 32 &&
           visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff;
}

// Connection and window are borrowed and must outlive this object; the graphics context is its
// own.
class X11Screen final : public DirectScreen, private QAbstractNativeEventFilter {
public:
    X11Screen(xcb_connection_t* connection, xcb_window_t window, int largestPut)
        : connection_(connection), window_(window), gc_(xcb_generate_id(connection)), largestPut_(largestPut) {
        // A copy never asks for the parts it could not read: it happens only while nothing covers the window.
        const uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11Screen() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_free_gc(connection_, gc_);
    }

    // All of the window: the display's coordinates are 16 bits.
    QRect area() const override { return QRect(0, 0, INT16_MAX, INT16_MAX); }
    bool readable() const override { return unobscured_; }

    // Call only while readable() is true: covered parts have no pixels to copy, and no exposure
    // event would report the gap. Source and target may overlap.
    void copy(const QRect& source, QPoint delta) override {
        xcb_copy_area(connection_, window_, window_, gc_, int16_t(source.x()), int16_t(source.y()),
                      int16_t(source.x() + delta.x()), int16_t(source.y() + delta.y()), uint16_t(source.width()),
                      uint16_t(source.height()));
    }

    // The image must have 32-bit pixels in the RGB32 layout, and no more of them than
    // largestPut(), or it does not fit one request. A 100 x 50 image sends 20000 bytes.
    void put(QPoint at, const QImage& image) override {
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, uint16_t(image.width()),
                      uint16_t(image.height()), int16_t(at.x()), int16_t(at.y()), 0, 24, uint32_t(image.sizeInBytes()),
                      image.constBits());
    }

    // xcb buffers requests, so without this the last drawing could stay unsent.
    void flush() override { xcb_flush(connection_); }

    // Counted in pixels, not bytes: a request limit of 65535 units leaves 65529, and larger limits
    // are capped at 65536.
    int largestPut() const override { return largestPut_; }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masking it off turns 0x8f into 15,
        // the same notice.
        if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
            const auto* notice = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
            // The filter sees the events of all the program's windows.
            if (notice->window == window_)
                unobscured_ = notice->state == XCB_VISIBILITY_UNOBSCURED;
        }
        // Never swallows an event: Qt still handles each one.
        return false;
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    int largestPut_;
    // False until the first notice arrives, so nothing is copied before the window is known to be
    // uncovered.
    bool unobscured_ = false;
};

} // namespace

std::unique_ptr<DirectScreen> openX11Screen(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    // winId() creates the native window if the widget has none yet.
    const auto id = xcb_window_t(window.winId());
    // Waits for the server's answer; an error gives a null reply, caught below.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr), &std::free);
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!attributes || !geometry)
        return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!takesRgb32(setup, findVisual(setup, attributes->visual), geometry->depth))
        return nullptr;
    // The request replaces this client's whole event mask, and Qt is the same client: without its
    // present bits the window would lose its input and paint events.
    const uint32_t events = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &events);
    // A request is counted in 4-byte units, as many as the pixels of an image; the put request's header takes 6.
    const int largestPut = int(std::min<uint32_t>(1u << 16, xcb_get_maximum_request_length(connection) - 6));
    return std::make_unique<X11Screen>(connection, id, largestPut);
}

} // namespace platform
