// Reading the captions and SVG drawings of the artwork.
#include "ArtSources.h"

#include "assets/pictures/CaptionTable.h"

#include <QFile>
#include <QSvgRenderer>

namespace {
// A file that cannot be opened gives the same empty array as an empty file, so callers notice only
// through the content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

ArtSources::ArtSources(const QString& dir) : dir_(dir) {
    const QString all = QString::fromUtf8(readAll(dir_ + QStringLiteral("/captions.txt")));
    captions_ = pictures::ParseCaptions(all);
    if (captions_.isEmpty())
        problems_ << QStringLiteral("no captions in %1").arg(dir_);
}

QString ArtSources::text(const QString& key) const {
    const auto it = captions_.constFind(key);
    if (it != captions_.constEnd())
        return *it;
    // Painters hold a const reference, hence the mutable list; a key asked for twice is listed
    // twice.
    problems_ << QStringLiteral("missing caption %1").arg(key);
    return {};
}

void ArtSources::drawSvg(QPainter& p, const QString& file, const QRectF& target,
                         const QHash<QString, QString>& vars) const {
    auto it = svgs_.find(file);
    // The cache keeps the raw bytes with placeholders unfilled, so one drawing can be rendered
    // again with other values.
    if (it == svgs_.end())
        it = svgs_.insert(file, readAll(dir_ + QLatin1Char('/') + file));
    QString svg = QString::fromUtf8(*it);
    // With eyes-open set to none, {{eyes-open}} becomes none; QHash order is arbitrary, so values
    // must not contain placeholders.
    for (auto v = vars.constBegin(); v != vars.constEnd(); ++v)
        svg.replace(QStringLiteral("{{%1}}").arg(v.key()), v.value());
    QSvgRenderer renderer(svg.toUtf8());
    // A missing file also ends here, since empty data does not parse as SVG.
    if (!renderer.isValid()) {
        problems_ << QStringLiteral("cannot read %1").arg(file);
        return;
    }
    renderer.render(&p, target);
}

// Reads the disk on each call; a failed read yields empty text without an entry in problems_.
QString ArtSources::catalogueText() const {
    return QString::fromUtf8(readAll(dir_ + QStringLiteral("/catalogue.txt")));
}
