// Packed pictures: known from their headers, decoded when first drawn.
#include "assets/pictures/PictureStore.h"

#include <QFile>
#include <QImageReader>

// The resources live in a static library: their registration must be pulled in by a reference.
static void initPictureResources() {
    Q_INIT_RESOURCE(kivora_pictures);
}

namespace pictures {

namespace {

const QString Folder = QStringLiteral(":/pictures/");

// Qt's own PNG reader, without loading every image plugin first to ask whether it knows the file better.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

struct PngHeader {
    QSize size;
    bool opaque;
};

// What the file's header tells, without decoding its pixels.
PngHeader readPngHeader(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return {reader.size(), QImage::toPixelFormat(reader.imageFormat()).alphaUsage() == QPixelFormat::IgnoresAlpha};
}

} // namespace

PictureStore::PictureStore(bool library) : keep_(library) {
    initPictureResources();
    QFile file(Folder + QStringLiteral("catalogue.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<PictureEntry> all = parseCatalogue(QString::fromUtf8(file.readAll()));
    for (const PictureEntry& e : all) {
        if (e.library == library)
            entries_.insert(e.stem(), e);
    }
}

platform::PicturePtr PictureStore::get(const QString& name, int index) {
    const QString stem = stemOf(name, index);
    if (const auto hit = decoded_.constFind(stem); hit != decoded_.constEnd()) {
        if (platform::PicturePtr alive = hit->lock())
            return alive;
    }
    const auto entry = entries_.constFind(stem);
    if (entry == entries_.constEnd())
        return nullptr;
    const QString path = Folder + stem + QStringLiteral(".png");
    const PngHeader header = readPngHeader(path);
    if (header.size != entry->size)
        return nullptr;
    const QString doubledPath = Folder + stem + QStringLiteral("@2x.png");
    auto picture = std::make_shared<const platform::Picture>(
        entry->name, entry->index, entry->size, header.opaque, [path] { return readPng(path); },
        [doubledPath] { return readPng(doubledPath); }, entry->hotspot);
    decoded_.insert(stem, picture);
    if (keep_)
        kept_.push_back(picture);
    return picture;
}

} // namespace pictures
