// Fades: constant-opacity blends from a hidden source picture box into a visible target picture box.
#pragma once

#include <cstdint>

namespace platform {
class PictureBox;
}

namespace ModImgAPI {

// Clears the target, then blends the rectangle (same place in both boxes); the target shows it at its next paint.
void BlendRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
               platform::PictureBox& target, int opacity);
// Blends the rectangle into what the target already shows; the target shows that rectangle anew at its next paint.
void BlendRectOnto(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, platform::PictureBox& source,
                   platform::PictureBox& target, int opacity);
// Clears the target, then blends the whole source; the target shows it at its next paint.
void BlendWhole(platform::PictureBox& source, platform::PictureBox& target, int opacity);

} // namespace ModImgAPI
