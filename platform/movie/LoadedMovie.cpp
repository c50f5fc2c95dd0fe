// Preparing a decoded movie's layers for drawing, and drawing a frame fitted into a rectangle.
#include "platform/movie/LoadedMovie.h"

#include "platform/movie/MovieFormat.h"
#include "platform/movie/Timeline.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace platform::movie {

namespace {

// Reads a PNG only after its header shows a size within bounds, so a tiny file cannot demand a huge picture.
QImage decodePicture(const QByteArray& png, std::int64_t& pixelBudget) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Qt's own PNG reader, without asking every image plugin first whether it knows the data better.
    reader.setAutoDetectImageFormat(false);
    // The size comes from the PNG header alone, and is invalid when the bytes are no PNG, so the
    // tests below run before any pixel is decoded.
    const QSize size = reader.size();
    // The product is taken in 64 bits and compared with what earlier pictures left over. With a
    // budget of 16M pixels, four pictures of 2048 x 2048 use it up and a fifth is refused.
    if (!size.isValid() || size.width() > Limits::PictureSide || size.height() > Limits::PictureSide ||
        std::int64_t(size.width()) * size.height() > pixelBudget)
        return {};
    QImage image = reader.read();
    // The budget is charged by the header's size, so a picture that decodes to another size is
    // refused like a broken one. The null image makes prepare fail.
    if (image.isNull() || image.size() != size)
        return {};
    pixelBudget -= std::int64_t(size.width()) * size.height();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A fully transparent plain fill becomes NoBrush, which draw takes as a sign to skip the fill.
QBrush fillBrush(QRgb top, QRgb bottom, const QRectF& box) {
    if (top == bottom)
        return qAlpha(top) ? QBrush(QColor::fromRgba(top)) : QBrush(Qt::NoBrush);
    // The gradient runs in the layer's own coordinates, so it moves, turns and scales with the
    // shape.
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, QColor::fromRgba(top));
    gradient.setColorAt(1, QColor::fromRgba(bottom));
    return gradient;
}

// The area a round-joined outline of `width` covers along `path`; empty for no outline.
QPainterPath outlineOf(const QPainterPath& path, QRgb colour, qreal width) {
    // Callers test the empty path to skip the outline, so no separate flag is kept.
    if (qAlpha(colour) == 0 || width <= 0 || path.isEmpty())
        return {};
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(path);
}

// Chinese from WenQuanYi Micro Hei, Latin from DejaVu Sans: the faces Debian installs for us.
QFont textFont(const Layer& layer) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    // Rounded to whole pixels, 12.5 giving 13, and kept at 1 or more because Qt rejects a pixel
    // size of zero.
    font.setPixelSize(std::max(1, qRound(layer.pixelSize)));
    font.setBold(layer.bold);
    // Hinting would bend the glyphs to one pixel grid, while these outlines are scaled afterwards.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const Layer& layer, const QString& text) {
    QPainterPath path;
    if (text.isEmpty())
        return path;
    const QFont font = textFont(layer);
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    // addText wants the left end of the baseline. With ascent 12 and descent 4 the baseline lies
    // at y = 4, so the line spans -8 to 8 and is centred on the origin.
    path.addText(-advance / 2, (metrics.ascent() - metrics.descent()) / 2, font, text);
    // Shrinks both directions alike: an advance of 300 with a limit of 200 scales by 2/3. The path
    // is already centred on the origin, so it stays centred.
    if (layer.maxWidth > 0 && advance > layer.maxWidth) {
        const qreal shrink = layer.maxWidth / advance;
        path = QTransform::fromScale(shrink, shrink).map(path);
    }
    return path;
}

QPainterPath shapePath(const Layer& layer) {
    const QRectF box(-layer.width / 2, -layer.height / 2, layer.width, layer.height);
    QPainterPath path;
    switch (layer.shape) {
    case ShapeKind::Rect:
        path.addRect(box);
        break;
    case ShapeKind::RoundedRect:
        path.addRoundedRect(box, layer.radius, layer.radius);
        break;
    case ShapeKind::Ellipse:
        path.addEllipse(box);
        break;
    case ShapeKind::Line:
        // Both points exist because the decoder accepts a line only with exactly two.
        path.moveTo(layer.points[0]);
        path.lineTo(layer.points[1]);
        break;
    case ShapeKind::Polygon:
        path.addPolygon(QPolygonF(QList<QPointF>(layer.points.begin(), layer.points.end())));
        // Closing the path gives the outline a join at the first corner instead of two loose caps.
        path.closeSubpath();
        break;
    }
    return path;
}

} // namespace

// The drawables point into the movie's own sprite vectors, so the movie is handed out by pointer
// and must not be copied.
std::shared_ptr<LoadedMovie> LoadedMovie::create(MovieData data, const QString& query) {
    std::shared_ptr<LoadedMovie> movie(new LoadedMovie(std::move(data)));
    if (!movie->prepare(query))
        return nullptr;
    return movie;
}

// Fails on the first refused picture or on a text that no longer fits the budget; create then
// drops the half-built movie.
bool LoadedMovie::prepare(const QString& query) {
    std::int64_t pixelBudget = Limits::TotalPicturePixels;
    // All pictures are loaded before any layer takes the address of one: a growing vector would
    // move its sprites and leave the pointers dangling.
    for (const QByteArray& png : data_.pictures) {
        pictures_.emplace_back(decodePicture(png, pixelBudget));
        if (pictures_.back().isNull())
            return false;
    }
    // Each layer adds at most one text sprite, so with this reserve texts_ never reallocates while
    // drawables point into it.
    texts_.reserve(data_.layers.size());
    drawables_.reserve(data_.layers.size());
    for (const Layer& layer : data_.layers) {
        Drawable d;
        switch (layer.kind) {
        case LayerKind::Picture:
            // The index needs no check here, since readPicture refuses one beyond the movie's
            // pictures.
            d.sprite = &pictures_[std::size_t(layer.picture)];
            d.spriteRect = QRectF(-layer.width / 2, -layer.height / 2, layer.width, layer.height);
            break;
        case LayerKind::Text:
            if (!prepareText(layer, layer.fromQuery ? query : layer.text, d, pixelBudget))
                return false;
            break;
        case LayerKind::Shape:
            d.path = shapePath(layer);
            // A line encloses no area, so it keeps NoBrush and shows only its outline.
            if (layer.shape != ShapeKind::Line)
                d.brush = fillBrush(layer.fill, layer.fill2, d.path.boundingRect());
            d.outline = outlineOf(d.path, layer.stroke, layer.strokeWidth);
            d.outlineBrush = QColor::fromRgba(layer.stroke);
            break;
        }
        // Pushed even when the layer has nothing to draw, such as an empty text, because render
        // pairs layers and drawables by index.
        drawables_.push_back(std::move(d));
    }
    return true;
}

// Renders the text on its card, outline under fill, at twice its size; a huge text gets a coarser raster, and the
// rasters share the pictures' pixel budget so that no file can demand unbounded memory. No text, no card.
bool LoadedMovie::prepareText(const Layer& layer, const QString& text, Drawable& d, std::int64_t& pixelBudget) {
    const QPainterPath path = textPath(layer, text);
    if (path.isEmpty())
        return true;
    // The outline lies under the fill, so only its outer half shows: twice the visible width.
    const QPainterPath outline = outlineOf(path, layer.outline, layer.pixelSize * 0.16);
    // Stays empty without a card; its edge is then empty too, and neither widens the bounds below.
    QPainterPath card;
    if (layer.width > 0 && layer.height > 0)
        card.addRoundedRect(QRectF(-layer.width / 2, -layer.height / 2, layer.width, layer.height), layer.radius,
                            layer.radius);
    const QPainterPath cardEdge = outlineOf(card, layer.stroke, layer.strokeWidth);
    const QRectF bounds = path.boundingRect()
                              .united(outline.boundingRect())
                              .united(card.boundingRect())
                              .united(cardEdge.boundingRect())
                              .adjusted(-1, -1, 1, 1);
    // Bounds of 400 x 100 get scale 2 and a raster of 800 x 200; bounds 4000 wide get 0.512, which
    // brings them down to 2048 pixels.
    const qreal scale = std::min(2.0, Limits::PictureSide / std::max(bounds.width(), bounds.height()));
    const QSize size(int(std::ceil(bounds.width() * scale)), int(std::ceil(bounds.height() * scale)));
    // Charged before the image is allocated, so a text beyond the budget costs no memory.
    pixelBudget -= std::int64_t(size.width()) * size.height();
    if (pixelBudget < 0)
        return false;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points are shifted first and scaled second. With bounds starting at (-200, -50) and scale 2,
    // the layer's origin lands on pixel (400, 100).
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    // The edge goes first, so the card covers its inner half.
    if (!card.isEmpty()) {
        painter.fillPath(cardEdge, QColor::fromRgba(layer.stroke));
        painter.fillPath(card, QColor::fromRgba(layer.fill));
    }
    if (!outline.isEmpty())
        painter.fillPath(outline, QColor::fromRgba(layer.outline));
    painter.fillPath(path, QColor::fromRgba(layer.colour));
    // The painter must let go of the image before it is moved away.
    painter.end();
    texts_.emplace_back(std::move(image));
    d.sprite = &texts_.back();
    // Derived from the rounded-up pixel size rather than from the bounds, so the raster is not
    // squeezed: 100.3 units become 201 pixels, which are drawn 100.5 units wide.
    d.spriteRect = QRectF(bounds.topLeft(), QSizeF(size) / scale);
    return true;
}

void LoadedMovie::render(QPainter& painter, int frame, const QRectF& target, bool opaque) const {
    if (target.isEmpty())
        return;
    painter.save();
    // Covers the whole target, including the bars beside the fitted stage.
    if (opaque)
        painter.fillRect(target, QColor::fromRgba(data_.stageColour));
    // The smaller ratio fits the stage whole: 1024 x 768 in 1920 x 1080 scales by 1.40625 to 1440
    // x 1080, with 240 left free on either side. The decoder keeps both stage sides at 1 or more,
    // so nothing divides by zero.
    const qreal scale = std::min(target.width() / data_.stage.width(), target.height() / data_.stage.height());
    const QPointF origin = target.center() - QPointF(data_.stage.width(), data_.stage.height()) * scale / 2;
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A frame past the end holds the last one: frame 150 of 100 draws 99. animationFrames is at
    // least 1 in a decoded movie, as clamp needs an upper bound not below the lower.
    const int at = std::clamp(frame, 0, data_.animationFrames - 1);
    // Later layers paint over earlier ones.
    for (std::size_t i = 0; i < data_.layers.size(); ++i)
        draw(painter, data_.layers[i], drawables_[i], at);
    painter.restore();
}

void LoadedMovie::draw(QPainter& painter, const Layer& layer, const Drawable& d, int frame) const {
    if (frame < layer.firstFrame || frame > layer.lastFrame)
        return;
    const KeyFrame s = stateAt(layer.keys, frame);
    // A zero scale flattens the layer to nothing and would give a transform that cannot be
    // inverted.
    if (s.opacity <= 0 || s.scaleX == 0 || s.scaleY == 0)
        return;
    // Transform and opacity are what this method changes, so these two are put back by hand for
    // the next layer.
    const QTransform stage = painter.transform();
    const qreal opacity = painter.opacity();
    // In effect the layer is scaled first, then turned, then moved, so x and y stay in stage
    // pixels whatever the rotation.
    painter.translate(s.x, s.y);
    painter.rotate(s.rotation);
    painter.scale(s.scaleX, s.scaleY);
    // Multiplied, so a painter already at 0.5 shows a layer of 0.5 at 0.25.
    painter.setOpacity(opacity * s.opacity);
    if (d.sprite) {
        d.sprite->draw(painter, d.spriteRect);
    } else {
        // The outline straddles the path; the fill painted after it covers the inner half.
        if (!d.outline.isEmpty())
            painter.fillPath(d.outline, d.outlineBrush);
        if (d.brush.style() != Qt::NoBrush && !d.path.isEmpty())
            painter.fillPath(d.path, d.brush);
    }
    painter.setOpacity(opacity);
    painter.setTransform(stage);
}

} // namespace platform::movie
