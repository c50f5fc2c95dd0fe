// Sound output on whatever this machine has: refused or late sounds start nothing, and without a device nothing
// plays.
#include "platform/movie/SoundStreams.h"

#include <QMediaDevices>
#include <QTest>

// Gives SoundStreams a sound and a deadline, then checks how many sounds are playing and that the
// request was handled. The expected number depends on whether the machine has an audio output, so
// the test also holds where there is none.
class TestSoundOutput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsOnlyPlayableSounds_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<int>("msLeft");
        QTest::addColumn<bool>("playable");
        const QByteArray click = QByteArray::fromHex("524946462800000057415645666d74201000000001000100401f"
                                                     "0000803e00000200100064617461040000000000ff7f");
        QTest::newRow("16-bit mono") << click << 1000 << true;
        // A deadline of 0 ms has expired by the time play looks at it, so even a good sound is
        // dropped.
        QTest::newRow("16-bit mono, its moment passed") << click << 0 << false;
        QTest::newRow("garbage") << QByteArray("not a sound at all") << 1000 << false;
        QTest::newRow("empty") << QByteArray() << 1000 << false;
    }
    void playsOnlyPlayableSounds() {
        QFETCH(QByteArray, wav);
        QFETCH(int, msLeft);
        QFETCH(bool, playable);
        platform::SoundStreams streams;
        streams.play(wav, QDeadlineTimer(msLeft));
        const bool device = !QMediaDevices::defaultAudioOutput().isNull();
        QCOMPARE(streams.playing(), playable && device ? 1 : 0);
        // A refused sound counts as handled too, device or not.
        QCOMPARE(streams.handled(), 1);
    }
};

QTEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
