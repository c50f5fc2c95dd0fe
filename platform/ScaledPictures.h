// Pictures at the device's resolution: each scaled once for the screen it shows on and kept while it lives.
#pragma once

#include "platform/Picture.h"

#include <QImage>
#include <unordered_map>

namespace platform {

class ScaledPictures {
public:
    // `picture` at `scale` device pixels to a picture pixel, `Placement::size` big, in a format drawn without
    // conversion. The image stays valid until the next call.
    const QImage& of(const PicturePtr& picture, double scale);

private:
    struct Scaled {
        std::weak_ptr<const Picture> picture;
        double scale;
        QImage image;
    };
    // By address; the weak reference tells a picture from a later one at the same address.
    std::unordered_map<const Picture*, Scaled> scaled_;
};

} // namespace platform
