// The sources of the artwork read from assets/pictures: the captions and the SVG drawings.
#pragma once

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

class ArtSources {
public:
    explicit ArtSources(const QString& dir);

    // The caption `key`; a missing key is remembered and fails the build.
    QString text(const QString& key) const;
    // Draws the SVG file `file` into `target`, with each {{name}} placeholder replaced from `vars`.
    void drawSvg(QPainter& p, const QString& file, const QRectF& target,
                 const QHash<QString, QString>& vars = {}) const;
    QString catalogueText() const;

    const QStringList& problems() const { return problems_; }

private:
    QString dir_;
    QHash<QString, QString> captions_;
    mutable QHash<QString, QByteArray> svgs_;
    mutable QStringList problems_;
};
