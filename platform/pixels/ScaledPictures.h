// Pictures at the device's resolution: each scaled once for the screen it shows on and kept while it lives; and the
// glyphs of large text, filled once.
#pragma once

#include "platform/pixels/LargeText.h"
#include "platform/pixels/Picture.h"

#include <QImage>
#include <unordered_map>

namespace platform {

class ScaledPictures {
public:
    // `picture` at `scale` device pixels to a picture pixel, `Placement::size` big, in a format drawn without
    // conversion. The image stays valid until the next call.
    const QImage& of(const PicturePtr& picture, double scale);
    LargeText& largeText() { return largeText_; }

private:
    struct Scaled {
        std::weak_ptr<const Picture> picture;
        double scale;
        QImage image;
    };
    // By address; the weak reference tells a picture from a later one at the same address.
    std::unordered_map<const Picture*, Scaled> scaled_;
    LargeText largeText_;
};

} // namespace platform
