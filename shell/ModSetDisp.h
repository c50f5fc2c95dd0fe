// Display mode: the desktop size in twips and the switch of the presentation area.
#pragma once

#include <cstdint>

class Program;

namespace ModSetDisp {

// The presentation area's width and height times 15 twips per pixel.
std::int32_t ScreenWidthTwips(Program& program);
std::int32_t ScreenHeightTwips(Program& program);
// Sets the presentation area to width x height; returns 0 on success. The depth and rate are not used here: the
// desktop's real mode is never changed.
std::int32_t SetDisplayMode(Program& program, std::int32_t width, std::int32_t height, int bitsPerPixel,
                            std::int32_t frequency);

} // namespace ModSetDisp
