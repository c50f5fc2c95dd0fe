// Reading WAV headers from untrusted bytes: the formats the sound output can play, and nothing else.
#include "platform/movie/Wav.h"

#include <QTest>
#include <QtEndian>

using platform::movie::parseWav;

namespace {

// Assembles WAV files in memory and checks whether parseWav accepts them and how many sample bytes
// it returns. The little-endian helpers feed chunk and format, riff wraps the chunks, and each row
// joins them in the order it wants to test.
QByteArray le32(std::uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(std::uint16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// The stored size is that of the body alone; an odd body gets one zero byte behind it that the
// size does not count.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray c = QByteArray(id, 4) + le32(std::uint32_t(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}
// The two derived fields agree with the others even in rows to be refused: 44100 Hz, mono, 16 bits
// gives 88200 bytes a second and 2 bytes a frame.
QByteArray format(int tag, int channels, int rate, int bits) {
    return chunk("fmt ", le16(std::uint16_t(tag)) + le16(std::uint16_t(channels)) + le32(std::uint32_t(rate)) +
                             le32(std::uint32_t(rate * channels * bits / 8)) +
                             le16(std::uint16_t(channels * bits / 8)) + le16(std::uint16_t(bits)));
}
// The size counts the 4 bytes of WAVE and the chunks, but not the 8 bytes of RIFF and the size
// itself.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class TestWav : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parses_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("sampleBytes");
        const QByteArray pcm(8, '\x10');
        QTest::newRow("16-bit mono") << riff(format(1, 1, 44100, 16) + chunk("data", pcm)) << true << 8;
        QTest::newRow("8-bit stereo") << riff(format(1, 2, 8000, 8) + chunk("data", pcm)) << true << 8;
        // The body of 3 bytes takes 4 in the file; a reader that skips just 3 would look for the
        // data chunk one byte too early.
        QTest::newRow("odd chunk before the data")
            << riff(format(1, 1, 22050, 16) + chunk("LIST", "abc") + chunk("data", pcm)) << true << 8;
        // A 16-bit stereo frame is 4 bytes, so 10 bytes hold two whole frames, 8 bytes, and 2 left
        // over.
        QTest::newRow("a partial frame at the end is dropped")
            << riff(format(1, 2, 22050, 16) + chunk("data", QByteArray(10, '\0'))) << true << 8;
        QTest::newRow("compressed") << riff(format(2, 1, 44100, 16) + chunk("data", pcm)) << false << 0;
        QTest::newRow("24-bit") << riff(format(1, 1, 44100, 24) + chunk("data", pcm)) << false << 0;
        QTest::newRow("three channels") << riff(format(1, 3, 44100, 16) + chunk("data", pcm)) << false << 0;
        QTest::newRow("rate too high") << riff(format(1, 1, 96000, 16) + chunk("data", pcm)) << false << 0;
        QTest::newRow("data before the format") << riff(chunk("data", pcm) + format(1, 1, 44100, 16)) << false << 0;
        // The chunk still declares 8 bytes while 6 are left.
        QTest::newRow("data chunk longer than the file")
            << riff(format(1, 1, 44100, 16) + chunk("data", pcm)).chopped(2) << false << 0;
        QTest::newRow("no data") << riff(format(1, 1, 44100, 16)) << false << 0;
        QTest::newRow("not RIFF") << QByteArray("RIFX0000WAVE") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void parses() {
        QFETCH(QByteArray, wav);
        QFETCH(bool, accepted);
        QFETCH(int, sampleBytes);
        const auto info = parseWav(wav);
        QCOMPARE(info.has_value(), accepted);
        if (info)
            QCOMPARE(info->samples.size(), qsizetype(sampleBytes));
    }
};

QTEST_MAIN(TestWav)
#include "tst_wav.moc"
