// The desktop icon.
#include "AppIcons.h"
#include "Style.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgGenerator>
#include <cstdio>

namespace {

// The sizes desktops and software centres look for.
constexpr int PixelSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The emblem leaves a small margin, as the icons around it in a launcher do.
void paintIcon(QPainter& p, qreal size) {
    p.setRenderHint(QPainter::Antialiasing);
    // A sixteenth on each side keeps the proportions alike at every size: 1 pixel of 16, leaving
    // 14 for the emblem, or 16 of 256, leaving 224.
    const qreal margin = size / 16;
    art::emblem(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
}

// Builds a path such as folder/hicolor/48x48/apps/name.png and creates the missing folders on the
// way. A folder that cannot be made is not reported here; it shows when the file is written.
QString prepared(const QString& folder, const QString& size, const QString& file) {
    const QString dir = folder + QStringLiteral("/hicolor/") + size + QStringLiteral("/apps");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + file;
}

// Returns false in every case, so a caller can report the path and give up in one statement.
bool failed(const QString& path) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

// Writes the SVG, then the PNGs, and last the resource list naming them. The first failure ends
// the run with false, and files already written stay.
bool writeAppIcons(const QString& folder, const QString& name) {
    constexpr int SvgSize = 256;
    const QString svgPath = prepared(folder, QStringLiteral("scalable"), name + QStringLiteral(".svg"));
    QSvgGenerator svg;
    svg.setFileName(svgPath);
    svg.setSize(QSize(SvgSize, SvgSize));
    // The view box matches the size, so one painter unit is one SVG unit and paintIcon needs no
    // scaling.
    svg.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    svg.setTitle(QStringLiteral("Kivora"));
    {
        // The block ends the painter before the generator is left, which completes the SVG
        // document.
        QPainter p;
        if (!p.begin(&svg))
            return failed(svgPath);
        paintIcon(p, SvgSize);
    }
    QByteArray qrc = "<RCC>\n<qresource prefix=\"/icons\">\n";
    for (const int size : PixelSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the margin is never painted.
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paintIcon(p, size);
        }
        // Both places take the one argument: 48 gives 48x48.
        const QString sizeName = QStringLiteral("%1x%1").arg(size);
        const QString path = prepared(folder, sizeName, name + QStringLiteral(".png"));
        if (!image.save(path, "png"))
            return failed(path);
        // The alias hides folder and icon name: the program finds the 48 pixel icon as
        // :/icons/48.png.
        qrc += QStringLiteral("<file alias=\"%1.png\">%2</file>\n").arg(size).arg(path).toUtf8();
    }
    qrc += "</qresource>\n</RCC>\n";
    const QString qrcPath = folder + QStringLiteral("/icons.qrc");
    QFile qrcFile(qrcPath);
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc) != qrc.size())
        return failed(qrcPath);
    return true;
}
