// The binary movie format's magic, version and the bounds every loaded file must keep.
#pragma once

#include <cstdint>

namespace platform::movie {

inline constexpr char Magic[4] = {'K', 'V', 'M', 'V'};
inline constexpr std::uint16_t FormatVersion = 1;

// Bounds: generous for the shipped movies (the largest is 1024 x 768, 539 frames at 38 a second, a few dozen
// layers), small enough that a movie from elsewhere cannot make the player allocate or draw without end: each
// count has its bound, and so have the work of drawing a frame (points of all layers), the frames drawn a second
// and how long a movie runs.
struct Limits {
    static constexpr int FileBytes = 8 * 1024 * 1024;
    static constexpr int StageSide = 2048;
    static constexpr int FrameRate = 60;
    static constexpr int Frames = 10000;
    static constexpr int Seconds = 60;
    static constexpr int Layers = 512;
    static constexpr int PointsPerMovie = 16 * 1024;
    static constexpr int Pictures = 64;
    static constexpr int KeysPerLayer = 1024;
    static constexpr int PointsPerShape = 1024;
    static constexpr int TextBytes = 256;
    static constexpr int QueryChars = 64;
    static constexpr int PictureSide = 2048;
    static constexpr int TotalPicturePixels = 16 * 1024 * 1024;
    static constexpr int SoundBytes = 4 * 1024 * 1024;
    static constexpr float Coordinate = 100000.0f;
    static constexpr float Scale = 100.0f;
    static constexpr float PixelSize = 512.0f;
    static constexpr float StrokeWidth = 256.0f;
};

} // namespace platform::movie
