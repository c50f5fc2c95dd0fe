// Sound output: refused or late sounds start nothing, and without a sound server nothing plays.
#include "platform/sound/SoundStreams.h"

#include <QTemporaryDir>
#include <QTest>

class TestSoundOutput : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private Q_SLOTS:
    void initTestCase() {
        // A server address where nothing listens: whatever this machine has, no sound can reach a server.
        QVERIFY(folder_.isValid());
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(folder_.filePath(QStringLiteral("none"))));
    }

    void skipsWhatCannotPlay_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<int>("msLeft");
        const QByteArray click = QByteArray::fromHex("524946462800000057415645666d74201000000001000100401f"
                                                     "0000803e00000200100064617461040000000000ff7f");
        QTest::newRow("16-bit mono, no server") << click << 1000;
        QTest::newRow("16-bit mono, its moment passed") << click << 0;
        QTest::newRow("garbage") << QByteArray("not a sound at all") << 1000;
        QTest::newRow("empty") << QByteArray() << 1000;
    }
    void skipsWhatCannotPlay() {
        QFETCH(QByteArray, wav);
        QFETCH(int, msLeft);
        platform::SoundStreams streams;
        streams.play(wav, QDeadlineTimer(msLeft));
        QCOMPARE(streams.playing(), 0);
        QCOMPARE(streams.handled(), 1);
    }
};

QTEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
