// The PCM WAV sounds movies carry: reading the header of untrusted bytes.
#pragma once

#include <QByteArrayView>
#include <optional>

namespace platform::movie {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArrayView samples; // interleaved PCM, a whole number of frames
};

// The format and samples of an uncompressed 8- or 16-bit mono or stereo WAV, or nothing for anything else.
std::optional<WavInfo> parseWav(QByteArrayView wav);

} // namespace platform::movie
