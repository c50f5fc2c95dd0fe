// Little-endian reads from untrusted bytes: every read is bounded, and a read past the end fails for good.
#pragma once

#include <QByteArrayView>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform::movie {

class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    void fail() { ok_ = false; }

    std::uint8_t u8() { return static_cast<std::uint8_t>(uint(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(uint(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(uint(4)); }
    // A float within [-limit, limit]; NaN and infinities fail.
    float f32(float limit) {
        const std::uint32_t raw = u32();
        float v;
        std::memcpy(&v, &raw, sizeof v);
        if (!std::isfinite(v) || std::fabs(v) > limit) {
            ok_ = false;
            return 0;
        }
        return v;
    }
    // `count` raw bytes, at most `limit` of them.
    QByteArrayView bytes(std::uint32_t count, std::uint32_t limit) {
        if (!ok_ || count > limit || count > static_cast<std::uint64_t>(bytes_.size() - pos_)) {
            ok_ = false;
            return {};
        }
        QByteArrayView v = bytes_.sliced(pos_, count);
        pos_ += count;
        return v;
    }

private:
    std::uint64_t uint(int size) {
        if (!ok_ || bytes_.size() - pos_ < size) {
            ok_ = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | static_cast<std::uint8_t>(bytes_[pos_ + i]);
        pos_ += size;
        return v;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace platform::movie
