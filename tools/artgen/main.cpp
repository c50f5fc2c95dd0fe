// artgen: renders every picture of the catalogue at 1x and 2x into PNG files and writes the resource list that
// packs them. Usage: artgen <source folder> <output folder> [pattern]; with a pattern, only the pictures whose file
// stem matches it are rendered and no resource list is written. `artgen --icons <output folder> <name>` writes the
// desktop icons instead.
#include "AppIcons.h"
#include "ArtSources.h"
#include "Painters.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace {

// Opaque pictures lose their alpha channel: smaller files, the same pixels.
QImage compact(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return image;
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

bool writePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(0); // for PNG: the strongest compression
    return writer.write(compact(image));
}

int fail(const QString& message) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Rendering needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--icons"))
        return writeAppIcons(args[2], args[3]) ? 0 : 1;
    if (args.size() != 3 && args.size() != 4)
        return fail(QStringLiteral("usage: artgen <source folder> <output folder> [pattern]"));
    const QRegularExpression only(args.size() == 4 ? args[3] : QString());
    const ArtSources src(args[1]);
    const QDir out(args[2]);
    if (!QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create %1").arg(out.path()));

    const QList<PictureEntry> entries = pictures::parseCatalogue(src.catalogueText());
    if (entries.isEmpty())
        return fail(QStringLiteral("empty catalogue in %1").arg(args[1]));

    QStringList files{QStringLiteral("catalogue.txt")};
    QFile::remove(out.filePath(files[0]));
    if (!QFile::copy(QDir(args[1]).filePath(files[0]), out.filePath(files[0])))
        return fail(QStringLiteral("cannot copy the catalogue"));
    for (const PictureEntry& e : entries) {
        if (!only.match(e.stem()).hasMatch())
            continue;
        for (const int scale : {1, 2}) {
            const QImage image = renderPicture(e, scale, src);
            if (image.isNull())
                return fail(QStringLiteral("no painter for %1").arg(e.stem()));
            const QString file = e.stem() + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            if (!writePng(image, out.filePath(file)))
                return fail(QStringLiteral("cannot write %1").arg(file));
            files << file;
        }
    }
    if (!src.problems().isEmpty())
        return fail(src.problems().join(QStringLiteral("; ")));

    if (args.size() == 4)
        return 0;
    QFile qrc(out.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write pictures.qrc"));
    QTextStream s(&qrc);
    s << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString& f : files)
        s << "    <file>" << f << "</file>\n";
    s << "  </qresource>\n</RCC>\n";
    return 0;
}
