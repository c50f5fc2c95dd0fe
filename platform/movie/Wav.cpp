// Walks the chunks of a RIFF WAVE file, bounded by its real size.
#include "platform/movie/Wav.h"

#include "platform/movie/ByteReader.h"

namespace platform::movie {

namespace {
constexpr std::uint32_t fourCc(const char (&s)[5]) {
    return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
           std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}
} // namespace

std::optional<WavInfo> parseWav(QByteArrayView wav) {
    ByteReader in(wav);
    if (in.u32() != fourCc("RIFF"))
        return std::nullopt;
    in.u32(); // the RIFF size is often wrong in the wild; the real size bounds every chunk instead
    if (in.u32() != fourCc("WAVE"))
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    while (in.ok() && !in.atEnd()) {
        const std::uint32_t id = in.u32();
        const std::uint32_t size = in.u32();
        QByteArrayView body = in.bytes(size, static_cast<std::uint32_t>(wav.size()));
        if (size % 2 && !in.atEnd())
            in.u8(); // chunks are padded to even sizes; a missing pad byte at the very end is tolerated
        if (id == fourCc("fmt ")) {
            ByteReader fmt(body);
            const int tag = fmt.u16();
            info.channels = fmt.u16();
            info.sampleRate = static_cast<int>(fmt.u32());
            fmt.u32();
            fmt.u16();
            info.bitsPerSample = fmt.u16();
            haveFormat = fmt.ok() && tag == 1;
        } else if (id == fourCc("data") && haveFormat && in.ok()) {
            const bool shapeOk = (info.channels == 1 || info.channels == 2) &&
                                 (info.bitsPerSample == 8 || info.bitsPerSample == 16) && info.sampleRate >= 8000 &&
                                 info.sampleRate <= 48000;
            if (!shapeOk)
                return std::nullopt;
            const qsizetype frameBytes = info.channels * info.bitsPerSample / 8;
            info.samples = body.first(body.size() - body.size() % frameBytes);
            return info;
        }
    }
    return std::nullopt;
}

} // namespace platform::movie
