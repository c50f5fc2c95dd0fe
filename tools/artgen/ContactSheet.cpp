// contact-sheet: writes every picture, labelled with its name and index, and the trading screen composed from
// them. Usage: contactsheet <output folder>
#include "ScreenComposer.h"
#include "assets/pictures/PictureCatalogue.h"
#include "assets/pictures/PictureLibrary.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

// Lays out the catalogue's pictures in rows on one sheet, and main saves it next to three composed
// screens. The catalogue gives names, indexes and sizes, while the pixels come from the library or
// from screenPicture. Cells and entries share their index, so both passes must walk the entries in
// the same order.
QImage contactSheet(const PictureLibrary& library) {
    QFile file(QStringLiteral(":/pictures/catalogue.txt"));
    file.open(QIODevice::ReadOnly);
    const QList<pictures::PictureEntry> entries = pictures::parseCatalogue(QString::fromUtf8(file.readAll()));
    constexpr int width = 1400, gap = 14, caption = 18;
    // First pass lays out the cells in rows, the second draws them.
    QList<QRect> cells;
    int x = gap, y = gap, rowHeight = 0;
    for (const auto& e : entries) {
        const QSize s = e.size;
        // The right limit is 1386. A picture 700 wide at x 14 moves x to 728; a second one would
        // end at 1428, so it starts a new row at x 14.
        if (x + s.width() > width - gap) {
            x = gap;
            y += rowHeight + caption + gap;
            rowHeight = 0;
        }
        cells << QRect(QPoint(x, y), s);
        // Narrow pictures still take 110 pixels, to leave room for the caption below them.
        x += qMax(s.width(), 110) + gap;
        rowHeight = qMax(rowHeight, s.height());
    }
    // The loop adds a row's height only when the next row begins, so the last row is added here.
    QImage sheet(width, y + rowHeight + caption + gap, QImage::Format_ARGB32);
    QPainter p(&sheet);
    // A checkerboard shows where pictures are transparent.
    for (int cy = 0; cy < sheet.height(); cy += 8)
        for (int cx = 0; cx < width; cx += 8)
            p.fillRect(cx, cy, 8, 8, ((cx + cy) / 8) % 2 ? QColor(0xC8, 0xC8, 0xC8) : QColor(0xE8, 0xE8, 0xE8));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    for (int i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const auto pic = e.library ? library.get(e.name, e.index) : screenPicture(e.name);
        // A picture that cannot be found shows as a magenta block of its catalogue size.
        if (pic)
            p.drawImage(cells[i].topLeft(), pic->image());
        else
            p.fillRect(cells[i], Qt::magenta);
        p.setPen(Qt::black);
        // A negative index marks a picture without one, so only its name is printed.
        const QString text = e.index < 0 ? e.name : QStringLiteral("%1 (%2)").arg(e.name).arg(e.index);
        p.drawText(QRect(cells[i].left(), cells[i].bottom() + 2, qMax(cells[i].width(), 110) + gap, caption),
                   Qt::AlignLeft | Qt::AlignTop, text);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application object, which picks its platform plugin while it is
    // constructed; no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program's own name counts as the first argument.
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: contactsheet <output folder>\n");
        return 1;
    }
    const QDir out(app.arguments()[1]);
    QDir().mkpath(out.path());
    const PictureLibrary library;
    const ScreenComposer composer(library);
    // The chain stops at the first picture that cannot be saved, and the exit code is then 1.
    const bool ok = contactSheet(library).save(out.filePath(QStringLiteral("contact-sheet.png"))) &&
                    composer.tradingScreen().save(out.filePath(QStringLiteral("trading-screen.png"))) &&
                    composer.idleScreen().save(out.filePath(QStringLiteral("trading-screen-idle.png"))) &&
                    composer.promptGallery().save(out.filePath(QStringLiteral("prompt-box.png")));
    return ok ? 0 : 1;
}
