// The scaled pictures.
#include "platform/pixels/ScaledPictures.h"

#include "platform/pixels/Placement.h"

namespace platform {

namespace {

QImage scaledImage(const Picture& picture, double scale) {
    const QImage::Format format = picture.opaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const QImage source = picture.sourceForScale(scale);
    const QSize size = Placement{scale, {}}.size(QSizeF(picture.size()));
    QImage scaled = source.size() == size
                        ? source.convertToFormat(format)
                        : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format);
    // One to a device pixel, whatever ratio the file it came from carried (a doubled picture carries 2).
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

} // namespace

const QImage& ScaledPictures::of(const PicturePtr& picture, double scale) {
    const auto found = scaled_.find(picture.get());
    if (found != scaled_.end() && found->second.scale == scale && found->second.picture.lock() == picture)
        return found->second.image;
    // New pictures are rare (a screen loads its own): the time to forget those that are gone.
    std::erase_if(scaled_, [](const auto& entry) { return entry.second.picture.expired(); });
    return (scaled_[picture.get()] = {picture, scale, scaledImage(*picture, scale)}).image;
}

} // namespace platform
