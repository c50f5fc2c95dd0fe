// Drawing on an X11 window over the toolkit's connection: images put straight into the window, and pictures kept
// on the display, copied from and blended there (the RENDER extension).
#include "platform/screen/X11Screen.h"

#include "platform/pixels/RepaintMemo.h"

#include <QGuiApplication>
#include <QRegion>
#include <QVarLengthArray>
#include <QWidget>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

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

int bitsPerPixel(const xcb_setup_t* setup, int depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    }
    return 0;
}

// Whether the window's pixels are laid out as those of a QImage::Format_RGB32 on this machine.
bool takesRgb32(const xcb_setup_t* setup, const xcb_visualtype_t* visual, int depth) {
    return setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST && depth == 24 && bitsPerPixel(setup, depth) == 32 &&
           visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff;
}

bool screenHasDepth(const xcb_setup_t* setup, int depth) {
    for (auto roots = xcb_setup_roots_iterator(setup); roots.rem; xcb_screen_next(&roots)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(roots.data); depths.rem; xcb_depth_next(&depths)) {
            if (depths.data->depth == depth)
                return true;
        }
    }
    return false;
}

// The RENDER extension's picture formats for the window's visual and for premultiplied 32-bit ARGB images (as a
// QImage::Format_ARGB32_Premultiplied holds them on this machine); both zero where the display cannot blend.
struct BlendFormats {
    xcb_render_pictformat_t window = 0;
    xcb_render_pictformat_t argb = 0;
};

BlendFormats findBlendFormats(xcb_connection_t* connection, xcb_visualid_t visual) {
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection, &xcb_render_id);
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!render || !render->present || bitsPerPixel(setup, 32) != 32 || !screenHasDepth(setup, 32))
        return {};
    // The extension answers only clients that said which version they speak; composition is in every one.
    const Reply<xcb_render_query_version_reply_t> version(
        xcb_render_query_version_reply(connection, xcb_render_query_version(connection, 0, 11), nullptr), &std::free);
    const Reply<xcb_render_query_pict_formats_reply_t> formats(
        xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection), nullptr),
        &std::free);
    if (!version || !formats)
        return {};
    BlendFormats found;
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats.get()); screens.rem;
         xcb_render_pictscreen_next(&screens)) {
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
             xcb_render_pictdepth_next(&depths)) {
            for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
                 xcb_render_pictvisual_next(&visuals)) {
                if (visuals.data->visual == visual)
                    found.window = visuals.data->format;
            }
        }
    }
    for (auto all = xcb_render_query_pict_formats_formats_iterator(formats.get()); all.rem;
         xcb_render_pictforminfo_next(&all)) {
        const xcb_render_pictforminfo_t& f = *all.data;
        const xcb_render_directformat_t& d = f.direct;
        if (f.type == XCB_RENDER_PICT_TYPE_DIRECT && f.depth == 32 && d.alpha_shift == 24 && d.alpha_mask == 0xff &&
            d.red_shift == 16 && d.red_mask == 0xff && d.green_shift == 8 && d.green_mask == 0xff &&
            d.blue_shift == 0 && d.blue_mask == 0xff)
            found.argb = f.id;
    }
    return found.window && found.argb ? found : BlendFormats{};
}

class X11Screen final : public DirectScreen {
public:
    X11Screen(xcb_connection_t* connection, xcb_window_t window, xcb_visualid_t visual, int largestPut)
        : connection_(connection), window_(window), visual_(visual), gc_(xcb_generate_id(connection)),
          largestPut_(largestPut) {
        // A copy from a kept pixmap never lacks pixels: no events to say so.
        const uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }

    ~X11Screen() override {
        for (const std::vector<Kept>* kept : {&parted_, &puts_}) {
            for (const Kept& k : *kept)
                forget(k);
        }
        if (windowPicture_)
            xcb_render_free_picture(connection_, windowPicture_);
        xcb_free_gc(connection_, gc_);
    }

    // All of the window: the display's coordinates are 16 bits.
    QRect area() const override { return QRect(0, 0, INT16_MAX, INT16_MAX); }

    void put(QPoint at, const QImage& image) override {
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, uint16_t(image.width()),
                      uint16_t(image.height()), int16_t(at.x()), int16_t(at.y()), 0, 24, uint32_t(image.sizeInBytes()),
                      image.constBits());
    }

    void putKept(QPoint at, const QImage& image) override {
        if (image.depth() != 32 || !fitsPixmap(image)) {
            put(at, image);
            return;
        }
        const Kept& k = keep(puts_, RepaintMemo::MostKept, image, 24, 0);
        xcb_copy_area(connection_, k.pixmap, window_, gc_, 0, 0, int16_t(at.x()), int16_t(at.y()),
                      uint16_t(image.width()), uint16_t(image.height()));
    }

    bool putPart(QPoint at, const QImage& picture, const QRect& part, const QImage& overlay, QColor bare) override {
        if (!blendAsked_)
            startBlending();
        const bool overlaid = !overlay.isNull();
        const QRect inPicture = part & picture.rect();
        // Blending and the bare colour's fill take the RENDER extension.
        if (picture.depth() != 32 || !fitsPixmap(picture) || ((overlaid || inPicture != part) && !windowPicture_) ||
            (overlaid && (overlay.format() != QImage::Format_ARGB32_Premultiplied || !fitsPixmap(overlay))))
            return false;
        // From the picture's pixels to the window's.
        const QPoint shift = at - part.topLeft();
        if (inPicture != part)
            fill(QRegion(part.translated(shift)) - inPicture.translated(shift), bare);
        if (!inPicture.isEmpty()) {
            // Copied, overlaid or not: the display keeps the requests' order, and a copy costs less than a blend.
            const xcb_pixmap_t under = keep(parted_, MostParted, picture, 24, 0).pixmap;
            const QPoint to = inPicture.topLeft() + shift;
            xcb_copy_area(connection_, under, window_, gc_, int16_t(inPicture.x()), int16_t(inPicture.y()),
                          int16_t(to.x()), int16_t(to.y()), uint16_t(inPicture.width()), uint16_t(inPicture.height()));
        }
        if (overlaid) {
            const xcb_render_picture_t over = keep(parted_, MostParted, overlay, 32, blend_.argb).picture;
            xcb_render_composite(connection_, XCB_RENDER_PICT_OP_OVER, over, XCB_NONE, windowPicture_, 0, 0, 0, 0,
                                 int16_t(at.x()), int16_t(at.y()), uint16_t(part.width()), uint16_t(part.height()));
        }
        return true;
    }

    bool keepsPictures() const override { return true; }

    void flush() override { xcb_flush(connection_); }

    int largestPut() const override { return largestPut_; }

private:
    // The ticker's strip and its two ends' overlays, and room for pictures sliding beside it.
    static constexpr std::size_t MostParted = 6;

    // An image kept on the display, to copy or blend from.
    struct Kept {
        qint64 key;
        xcb_pixmap_t pixmap;
        xcb_render_picture_t picture;
    };

    void fill(const QRegion& area, QColor colour) {
        QVarLengthArray<xcb_rectangle_t, 4> rectangles;
        for (const QRect& r : area)
            rectangles.append({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
        // Eight bits a channel on the display: 257 times each is exact both ways.
        const xcb_render_color_t c{uint16_t(colour.red() * 257), uint16_t(colour.green() * 257),
                                   uint16_t(colour.blue() * 257), 0xffff};
        xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_SRC, windowPicture_, c, uint32_t(rectangles.size()),
                                   rectangles.constData());
    }

    // Asks the display how it blends when first needed: most windows never do, and their start does not wait for it.
    void startBlending() {
        blendAsked_ = true;
        blend_ = findBlendFormats(connection_, visual_);
        if (!blend_.window)
            return;
        windowPicture_ = xcb_generate_id(connection_);
        xcb_render_create_picture(connection_, windowPicture_, window_, blend_.window, 0, nullptr);
    }

    bool fitsPixmap(const QImage& image) const {
        return image.width() <= INT16_MAX && image.height() <= INT16_MAX && image.width() <= largestPut_;
    }

    // `image` on the display among the `most` last used in `kept`, sent once while it stays the same image; with a
    // RENDER picture to blend from where `format` is not 0.
    const Kept& keep(std::vector<Kept>& kept, std::size_t most, const QImage& image, uint8_t depth,
                     xcb_render_pictformat_t format) {
        const qint64 key = image.cacheKey();
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.key == key; });
        if (found != kept.end()) {
            std::rotate(found, found + 1, kept.end());
            return kept.back();
        }
        if (kept.size() == most) {
            forget(kept.front());
            kept.erase(kept.begin());
        }
        const Kept k{key, xcb_generate_id(connection_), format ? xcb_generate_id(connection_) : 0};
        const auto width = uint16_t(image.width());
        xcb_create_pixmap(connection_, depth, k.pixmap, window_, width, uint16_t(image.height()));
        const xcb_gcontext_t gc = xcb_generate_id(connection_);
        xcb_create_gc(connection_, gc, k.pixmap, 0, nullptr);
        const int rowsAPut = largestPut_ / image.width();
        for (int top = 0; top < image.height(); top += rowsAPut) {
            const int rows = std::min(rowsAPut, image.height() - top);
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, k.pixmap, gc, width, uint16_t(rows), 0, int16_t(top),
                          0, depth, uint32_t(image.bytesPerLine() * rows), image.constScanLine(top));
        }
        xcb_free_gc(connection_, gc);
        if (format)
            xcb_render_create_picture(connection_, k.picture, k.pixmap, format, 0, nullptr);
        return kept.emplace_back(k);
    }

    void forget(const Kept& k) {
        if (k.picture)
            xcb_render_free_picture(connection_, k.picture);
        xcb_free_pixmap(connection_, k.pixmap);
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_visualid_t visual_;
    xcb_gcontext_t gc_;
    int largestPut_;
    bool blendAsked_ = false;
    BlendFormats blend_;
    xcb_render_picture_t windowPicture_ = 0;
    std::vector<Kept> parted_;
    std::vector<Kept> puts_;
};

} // namespace

std::unique_ptr<DirectScreen> openX11Screen(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const auto id = xcb_window_t(window.winId());
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr), &std::free);
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!attributes || !geometry)
        return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!takesRgb32(setup, findVisual(setup, attributes->visual), geometry->depth))
        return nullptr;
    // A request is counted in 4-byte units, as many as the pixels of an image; the put request's header takes 6.
    const int largestPut = int(std::min<uint32_t>(1u << 16, xcb_get_maximum_request_length(connection) - 6));
    return std::make_unique<X11Screen>(connection, id, attributes->visual, largestPut);
}

} // namespace platform
