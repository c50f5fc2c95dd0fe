// Movie frames to PNG files over a checkerboard.
#include "tools/moviegen/Preview.h"

#include "platform/movie/Movie.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace moviegen {

namespace {

// A given picture is stretched to the whole frame size, whatever its own proportions, and replaces
// the checkerboard.
void drawBackdrop(QPainter& painter, QSize size, const QImage& over) {
    if (!over.isNull()) {
        painter.drawImage(QRect(QPoint(), size), over);
        return;
    }
    for (int y = 0; y < size.height(); y += 16)
        for (int x = 0; x < size.width(); x += 16)
            painter.fillRect(x, y, 16, 16, (x / 16 + y / 16) % 2 ? QColor(0xdd, 0xdd, 0xdd) : Qt::white);
}

} // namespace

int preview(QStringList args) {
    QImage over;
    // value() yields an empty string when the argument is absent, so a bare call reaches the usage
    // text. If the picture fails to load, over stays null and the checkerboard is used.
    if (args.value(0) == QLatin1String("--over")) {
        over.load(args.value(1));
        // Dropping the option and its picture lets the indices below hold with or without it.
        args = args.mid(2);
    }
    // Four fixed arguments plus at least one frame.
    if (args.size() < 5) {
        std::fprintf(stderr,
                     "usage: kivora_moviegen --preview [--over PICTURE] MOVIE OUTPREFIX WIDTH HEIGHT FRAME...\n");
        return 2;
    }
    const platform::MoviePtr movie = platform::loadMovie(args[0]);
    if (movie->frameCount() == 0) {
        std::fprintf(stderr, "%s: not a movie\n", qPrintable(args[0]));
        return 1;
    }
    const QSize size(args[2].toInt(), args[3].toInt());
    for (const QString& frame : args.mid(4)) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        drawBackdrop(painter, size, over);
        movie->render(painter, frame.toInt(), image.rect(), over.isNull());
        // Painting must be finished before the image is saved. Prefix out and frame 12 give
        // out-12.png.
        painter.end();
        image.save(args[1] + QLatin1Char('-') + frame + QStringLiteral(".png"));
    }
    return 0;
}

} // namespace moviegen
