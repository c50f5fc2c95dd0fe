// Lossless names: a byte that is not valid UTF-8 travels as a lone low surrogate, which no valid name contains.
#include "platform/files/FilePaths.h"

#include <climits>
#include <unistd.h>

namespace platform {

namespace {

constexpr char16_t EscapeBase = 0xDC00; // U+DC80 to U+DCFF carry the bytes 0x80 to 0xFF

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there does not start one.
qsizetype validSequence(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte, for overlongs and surrogates
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString pathFromBytes(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = validSequence(bytes, at);
        if (length == 0) {
            path += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        path += QString::fromUtf8(bytes.sliced(at, length));
        at += length;
    }
    return path;
}

QByteArray pathBytes(QStringView path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0; // the run of ordinary text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        const bool escapedByte =
            unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF && (i == 0 || !path[i - 1].isHighSurrogate());
        if (!escapedByte)
            continue;
        bytes += path.sliced(start, i - start).toUtf8();
        bytes += char(unit - EscapeBase);
        start = i + 1;
    }
    bytes += path.sliced(start).toUtf8();
    return bytes;
}

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString programFolder() {
    char target[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
    if (length <= 0 || length == ssize_t(sizeof target) || target[0] != '/')
        return {};
    const QByteArrayView program(target, length);
    const qsizetype slash = program.lastIndexOf('/');
    return pathFromBytes(slash == 0 ? program.first(1) : program.first(slash));
}

} // namespace platform
