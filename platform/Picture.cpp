// An immutable library picture.
#include "platform/Picture.h"

namespace platform {

Picture::Picture(QString name, int index, QImage base, QImage doubled, QPoint hotspot)
    : name_(std::move(name)), index_(index), base_(std::move(base)), doubled_(std::move(doubled)), hotspot_(hotspot) {}

} // namespace platform
