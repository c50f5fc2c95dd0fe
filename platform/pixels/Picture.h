// An immutable picture handed out by the picture library; shared by reference and compared by identity.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class Picture {
public:
    // `doubled` is the same picture drawn at twice the size, used when the presentation is scaled up.
    Picture(QString name, int index, QImage base, QImage doubled = {}, QPoint hotspot = {});
    // A picture of `size` decoded by `loadBase` the first time it is needed, and its doubled one by `loadDoubled`:
    // a screen that is not scaled up never holds the doubled picture, one drawn only scaled never the picture.
    Picture(QString name, int index, QSize size, bool opaque, std::function<QImage()> loadBase,
            std::function<QImage()> loadDoubled, QPoint hotspot);

    const QString& name() const { return name_; }
    int index() const { return index_; }
    QSize size() const { return size_; }
    const QImage& image() const;
    // No pixel of it is see-through.
    bool opaque() const { return opaque_; }
    const QImage& doubled() const;
    // The sharpest variant for drawing at `scale` device pixels per picture pixel.
    const QImage& imageForScale(qreal scale) const { return scale > 1.0 ? doubled() : image(); }
    // The same, without keeping a doubled picture decoded for it: for a picture made once at the device's
    // resolution, which then needs no source beside it.
    QImage sourceForScale(qreal scale) const;
    // Where the pointer's tip is, for pictures used as a mouse cursor.
    QPoint hotspot() const { return hotspot_; }
    // The smallest rectangle holding every pixel that differs from `other`; all of the picture when the sizes differ.
    QRect differenceFrom(const std::shared_ptr<const Picture>& other) const;

private:
    QString name_;
    int index_;
    QSize size_;
    mutable QImage base_;
    mutable std::function<QImage()> loadBase_;
    bool opaque_;
    mutable QImage doubled_;
    mutable std::function<QImage()> loadDoubled_;
    QPoint hotspot_;
    // The last difference asked for: a blinking picture switches between the same two.
    mutable std::weak_ptr<const Picture> comparedWith_;
    mutable QRect difference_;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace platform
