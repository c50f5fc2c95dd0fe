// An immutable library picture.
#include "platform/Picture.h"

namespace platform {

Picture::Picture(QString name, int index, QImage base, QImage doubled, QPoint hotspot)
    : name_(std::move(name)), index_(index), base_(std::move(base)), doubled_(std::move(doubled)), hotspot_(hotspot) {}

Picture::Picture(QString name, int index, QImage base, std::function<QImage()> loadDoubled, QPoint hotspot)
    : name_(std::move(name)), index_(index), base_(std::move(base)), loadDoubled_(std::move(loadDoubled)),
      hotspot_(hotspot) {}

const QImage& Picture::doubled() const {
    if (loadDoubled_) {
        doubled_ = loadDoubled_();
        loadDoubled_ = nullptr;
    }
    return doubled_.isNull() ? base_ : doubled_;
}

} // namespace platform
