// Fades between picture boxes.
#include "shell/ModImgAPI.h"

#include "platform/Blend.h"
#include "platform/PictureBox.h"

#include <cmath>

namespace ModImgAPI {

namespace {

void blend(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
           platform::PictureBox& target, int opacity) {
    platform::blendOnto(target.surface(), source.surface(),
                        QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)),
                        opacity);
}

} // namespace

void BlendRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
               platform::PictureBox& target, int opacity) {
    target.cls();
    blend(x, y, w, h, source, target, opacity);
    target.surfaceChanged();
}

void BlendRectOnto(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
                   platform::PictureBox& target, int opacity) {
    blend(x, y, w, h, source, target, opacity);
    target.refresh();
}

void BlendWhole(platform::PictureBox& source, platform::PictureBox& target, int opacity) {
    target.cls();
    blend(0, 0, std::lround(source.scaleWidth()), std::lround(source.scaleHeight()), source, target, opacity);
    target.refresh();
}

} // namespace ModImgAPI
