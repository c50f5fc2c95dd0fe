// Fades between picture boxes.
#include "shell/ModImgAPI.h"

#include "platform/forms/PictureBox.h"
#include "platform/pixels/Blend.h"

#include <QRectF>

#include <cmath>

namespace ModImgAPI {

namespace {

// Takes pixels and uses the same rectangle in both surfaces. It neither clears the target nor
// reports the change; the callers below do both as they need.
void blend(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
           platform::PictureBox& target, int opacity) {
    platform::blendOnto(target.surface(), source.surface(),
                        QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)),
                        opacity);
}

} // namespace

void BlendRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
               platform::PictureBox& target, int opacity) {
    // Clearing first makes the opacity absolute: a repeated call replaces the previous step
    // instead of adding to it. It also wipes everything outside the rectangle.
    target.cls();
    blend(x, y, w, h, source, target, opacity);
    target.surfaceChanged();
}

void BlendRectOnto(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
                   platform::PictureBox& target, int opacity) {
    blend(x, y, w, h, source, target, opacity);
    // Only the band changed: at 3840 x 2160 the rest of the window is 33 MB the display need not take again.
    const double u = target.unitsPerPixel();
    // The changed area is given in the box's units, not in pixels: at 15 units per pixel, row 75
    // becomes 1125.
    target.surfaceChanged(QRectF(x * u, y * u, w * u, h * u));
}

void BlendWhole(platform::PictureBox& source, platform::PictureBox& target, int opacity) {
    target.cls();
    // The scale size serves as a pixel count here, so the source must be in pixel scale mode, as
    // both screens set it.
    blend(0, 0, std::lround(source.scaleWidth()), std::lround(source.scaleHeight()), source, target, opacity);
    target.surfaceChanged();
}

} // namespace ModImgAPI
