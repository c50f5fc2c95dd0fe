// Decoding packed pictures on first use, once each.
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
    QImage base = readPng(Folder + stem + QStringLiteral(".png"));
    if (base.size() != entry->size)
        return nullptr;
    const QString doubledPath = Folder + stem + QStringLiteral("@2x.png");
    auto picture = std::make_shared<const platform::Picture>(
        entry->name, entry->index, std::move(base), [doubledPath] { return readPng(doubledPath); }, entry->hotspot);
    decoded_.insert(stem, picture);
    if (keep_)
        kept_.push_back(picture);
    return picture;
}

} // namespace pictures
