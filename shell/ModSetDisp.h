// Display mode: the desktop size in twips and the switch of the presentation area.
#pragma once

class Program;

namespace ModSetDisp {

// The presentation area's width and height times 15 twips per pixel.
long ScreenWidthTwips(Program& program);
long ScreenHeightTwips(Program& program);
// Sets the presentation area to width x height; returns 0 on success. The depth and rate are not used here: the
// desktop's real mode is never changed.
long SetDisplayMode(Program& program, long width, long height, int bitsPerPixel, long frequency);

} // namespace ModSetDisp
