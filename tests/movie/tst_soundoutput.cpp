// Sound output on whatever this machine has: refused sounds start nothing, and without a device nothing plays.
#include "platform/movie/QtSoundOutput.h"

#include <QMediaDevices>
#include <QTest>

class TestSoundOutput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsOnlyPlayableSounds_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<bool>("playable");
        QTest::newRow("16-bit mono") << QByteArray::fromHex("524946462800000057415645666d74201000000001000100401f"
                                                            "0000803e00000200100064617461040000000000ff7f")
                                     << true;
        QTest::newRow("garbage") << QByteArray("not a sound at all") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void playsOnlyPlayableSounds() {
        QFETCH(QByteArray, wav);
        QFETCH(bool, playable);
        platform::QtSoundOutput output;
        output.play(wav);
        const bool device = !QMediaDevices::defaultAudioOutput().isNull();
        QCOMPARE(output.playing(), playable && device ? 1 : 0);
    }
};

QTEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
