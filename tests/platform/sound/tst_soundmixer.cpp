// The mixer: overlapping sounds are summed, a burst loses none, late sounds join where they would be by now, and
// what is no sound is refused.
#include "platform/sound/SoundMixer.h"

#include <QTest>
#include <QtEndian>

using platform::SoundMixer;
using namespace std::chrono_literals;

namespace {

// A mono 16-bit WAV at `rate` holding `samples`.
QByteArray wav(const std::vector<std::int16_t>& samples, int rate = SoundMixer::Rate, int channels = 1) {
    // The length is given because the literal holds zero bytes, which would otherwise end it after
    // `RIFF`. The RIFF size stays 0.
    QByteArray out("RIFF\0\0\0\0WAVEfmt ", 16);
    // Writes the low `bytes` bytes of `v`, lowest first as WAV wants them: `put(16, 4)` appends
    // 16, 0, 0, 0.
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char(v >> (8 * i)));
    };
    put(16, 4);
    put(1, 2);
    put(std::uint32_t(channels), 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * channels * 2), 4);
    put(std::uint32_t(channels * 2), 2);
    put(16, 2);
    out.append("data");
    // The size is in bytes and counts the samples of all channels together, so stereo input needs
    // no extra factor.
    put(std::uint32_t(samples.size() * 2), 4);
    for (std::int16_t s : samples)
        put(std::uint16_t(s), 2);
    return out;
}

// A click of `frames` frames at constant level `level`.
QByteArray click(std::int16_t level, int frames) {
    return wav(std::vector<std::int16_t>(std::size_t(frames), level));
}

std::vector<std::int16_t> mixed(SoundMixer& mixer, int frames, SoundMixer::Clock::time_point now) {
    // Filled with -1 so that samples `mix` leaves untouched differ from the silence it has to
    // write as 0.
    std::vector<std::int16_t> out(std::size_t(frames) * SoundMixer::Channels, -1);
    mixer.mix(out, now);
    return out;
}

const SoundMixer::Clock::time_point T0{};

} // namespace

// Times are handed to `add` and `mix` as arguments, so lateness is played through without waiting.
// Each test builds its own mixer, and the counters start from nothing.
class TestSoundMixer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void overlappingSoundsAreSummed() {
        SoundMixer mixer;
        QVERIFY(mixer.add(click(1000, 4), T0));
        QVERIFY(mixer.add(click(-300, 2), T0));
        const std::vector<std::int16_t> out = mixed(mixer, 6, T0);
        // Two values per frame: 1000 - 300 = 700 while both clicks last (2 frames), 1000 for the
        // longer one's other 2 frames, then 2 frames of silence.
        const std::vector<std::int16_t> expected{700, 700, 700, 700, 1000, 1000, 1000, 1000, 0, 0, 0, 0};
        QCOMPARE(out, expected);
        QVERIFY(mixer.idle());
    }

    void loudSoundsTogetherSaturateInsteadOfWrapping() {
        SoundMixer mixer;
        mixer.add(click(30000, 1), T0);
        mixer.add(click(30000, 1), T0);
        mixer.add(click(-30000, 1), T0 + 1s);
        const std::vector<std::int16_t> out = mixed(mixer, 1, T0);
        // 30000 + 30000 - 30000 gives 30000 only when the whole sum is formed before it is
        // limited. Limiting after the second sound would leave 32767 - 30000 = 2767.
        QCOMPARE(out[0], std::int16_t(30000)); // the third, very late, has nothing left to play
        SoundMixer alone;
        alone.add(click(30000, 1), T0);
        alone.add(click(30000, 1), T0);
        // The sum 60000 is held at 32767; wrapped to 16 bits it would turn into -5536.
        QCOMPARE(mixed(alone, 1, T0)[0], INT16_MAX);
    }

    // Clicks were once dropped when more than a few waited: ten in a second all play, each in its turn.
    void aBurstOfClicksPlaysEveryOne() {
        SoundMixer mixer;
        const int framesPer100Ms = SoundMixer::Rate / 10;
        int heard = 0;
        for (int i = 0; i < 10; ++i) {
            const auto now = T0 + i * 100ms;
            mixer.add(click(500, 300), now);
            const std::vector<std::int16_t> out = mixed(mixer, framesPer100Ms, now);
            // Exactly 500 means that the new click starts at the first frame of this buffer and
            // the one before it is over; an overlap would give 1000.
            heard += out.front() == 500;
        }
        QCOMPARE(heard, 10);
        QCOMPARE(mixer.added(), 10);
        QCOMPARE(mixer.started(), 10);
        // Each click is mixed with the same `now` it was added with, so none has waited at all.
        QCOMPARE(mixer.longestWait(), SoundMixer::Clock::duration{});
    }

    void aLateSoundJoinsWhereItWouldBeByNow_data() {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<std::int16_t>("first");
        QTest::newRow("a little late: heard from its start") << 100 << std::int16_t(1);
        QTest::newRow("half a second late: its second half") << 500 << std::int16_t(2);
        QTest::newRow("after its end: nothing") << 2000 << std::int16_t(0);
    }
    void aLateSoundJoinsWhereItWouldBeByNow() {
        QFETCH(int, lateMs);
        QFETCH(std::int16_t, first);
        // The level tells which half the mixer joined in. At 500 ms it must skip `Rate / 2`
        // frames, since the frame before that still holds 1.
        std::vector<std::int16_t> halves(SoundMixer::Rate, 1); // one second: 1 then 2
        std::fill(halves.begin() + SoundMixer::Rate / 2, halves.end(), 2);
        SoundMixer mixer;
        mixer.add(wav(halves), T0);
        QCOMPARE(mixed(mixer, 1, T0 + std::chrono::milliseconds(lateMs))[0], first);
    }

    void soundsNobodyCouldHearAreForgotten() {
        SoundMixer mixer;
        mixer.add(click(7, SoundMixer::Rate / 10), T0); // 100 ms
        mixer.dropEnded(T0 + 100ms);
        // At the very moment the sound would end it is still kept, though nothing of it has been
        // mixed; a second after its start it is gone.
        QVERIFY(!mixer.idle());
        mixer.dropEnded(T0 + 1s);
        QVERIFY(mixer.idle());
    }

    void otherFormatsAreConverted_data() {
        QTest::addColumn<QByteArray>("sound");
        QTest::addColumn<std::vector<std::int16_t>>("expected");
        // Only 2 output frames are mixed per row, so each `expected` holds 4 values, left and
        // right in turn.
        QTest::newRow("mono: both channels") << wav({100, -100}) << std::vector<std::int16_t>{100, 100, -100, -100};
        // The same two samples make a single stereo frame here, and the second frame is silence.
        QTest::newRow("stereo: kept apart")
            << wav({100, -100}, SoundMixer::Rate, 2) << std::vector<std::int16_t>{100, -100, 0, 0};
        // Output frame 1 falls halfway between the source frames 0 and 1000, hence 500.
        QTest::newRow("half the rate: each frame twice, blended")
            << wav({0, 1000}, SoundMixer::Rate / 2) << std::vector<std::int16_t>{0, 0, 500, 500};
        const QByteArray eightBit = QByteArray::fromHex(
            "524946462600000057415645666d7420100000000100010044ac000044ac00000100080064617461020000008040");
        // Unsigned 8-bit samples rest at 128, so a sample b becomes (b - 128) * 256: 128 gives 0
        // and 64 gives -16384.
        QTest::newRow("8-bit unsigned") << eightBit << std::vector<std::int16_t>{0, 0, -16384, -16384};
    }
    void otherFormatsAreConverted() {
        QFETCH(QByteArray, sound);
        QFETCH(std::vector<std::int16_t>, expected);
        SoundMixer mixer;
        QVERIFY(mixer.add(sound, T0));
        QCOMPARE(mixed(mixer, 2, T0), expected);
    }

    void whatIsNoSoundIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("not a sound at all");
        QTest::newRow("empty") << QByteArray();
        // A complete header with a data chunk of length 0: being well formed is not enough to be
        // accepted.
        QTest::newRow("no samples") << wav({});
    }
    void whatIsNoSoundIsRefused() {
        QFETCH(QByteArray, bytes);
        SoundMixer mixer;
        QVERIFY(!mixer.add(bytes, T0));
        QVERIFY(mixer.idle());
        // A refused sound leaves no trace: it is neither queued nor counted.
        QCOMPARE(mixer.added(), 0);
    }
};

QTEST_MAIN(TestSoundMixer)
#include "tst_soundmixer.moc"
