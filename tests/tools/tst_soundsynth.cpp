// The synthesised sounds: none clips, the win fanfare stands out, and a refusal scolds no louder than a click.
#include "tools/moviegen/SoundSynth.h"

#include <QTest>

using moviegen::measureSound;

class TestSoundSynth : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySoundIsHeardAndNoneClips_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : moviegen::soundNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everySoundIsHeardAndNoneClips() {
        QFETCH(QString, name);
        const moviegen::SoundLevels l = measureSound(name);
        QVERIFY2(l.peakDb <= -0.99, "less than 1 dB of headroom");
        QVERIFY2(l.loudnessDb > -30, "too quiet to be heard over a room");
        QVERIFY(!moviegen::synthesizeSound(name).isEmpty());
    }

    void theWinFanfareIsTheMostProminent() {
        const double fanfare = measureSound(QStringLiteral("fanfare")).loudnessDb;
        for (const QString& name : moviegen::soundNames()) {
            if (name != QLatin1String("fanfare"))
                QVERIFY2(measureSound(name).loudnessDb < fanfare, qPrintable(name));
        }
    }

    void clicks_data() {
        QTest::addColumn<QString>("click");
        QTest::newRow("general buttons") << QStringLiteral("click");
        QTest::newRow("trade buttons") << QStringLiteral("trade");
    }
    // A click once peaked as high as the win fanfare and sounded about as loud as a reward.
    void aClickStaysWellUnderTheFanfare_data() { clicks_data(); }
    void aClickStaysWellUnderTheFanfare() {
        QFETCH(QString, click);
        const moviegen::SoundLevels fanfare = measureSound(QStringLiteral("fanfare"));
        const moviegen::SoundLevels other = measureSound(click);
        QVERIFY(other.peakDb <= fanfare.peakDb - 6);
        QVERIFY(other.loudnessDb <= fanfare.loudnessDb - 6);
        QVERIFY(other.rmsDb <= fanfare.rmsDb - 6);
    }

    void theRefusalIsNoLouderThanAClick_data() { clicks_data(); }
    // The refusal buzz used to be the loudest sound of the game, 3 dB above the win fanfare.
    void theRefusalIsNoLouderThanAClick() {
        QFETCH(QString, click);
        const moviegen::SoundLevels refuse = measureSound(QStringLiteral("refuse"));
        const moviegen::SoundLevels other = measureSound(click);
        QVERIFY(refuse.loudnessDb <= other.loudnessDb);
        QVERIFY(refuse.rmsDb <= other.rmsDb);
        QVERIFY(refuse.peakDb <= other.peakDb);
    }
};

QTEST_MAIN(TestSoundSynth)
#include "tst_soundsynth.moc"
