// SVG to PNG through QSvgRenderer; the same input always gives the same bytes.
#include "tools/moviegen/SvgRaster.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace moviegen {

// Parses the SVG, stretches it over a transparent image of the scaled size and encodes that image
// as PNG in memory.
QByteArray rasterizeSvg(const QByteArray& svg, int width, int height, double scale) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // Rounds to the nearest pixel: 33 at scale 1.5 is 49.5 and gives 50.
    QImage image(int(std::lround(width * scale)), int(std::lround(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painting before the image is converted and saved.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&out, "png");
    return png;
}

} // namespace moviegen
