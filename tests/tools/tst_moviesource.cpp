// Reading movie sources: key frames inherit, repeats copy deterministically, mistakes name their line.
#include "tools/moviegen/SourceParser.h"

#include <QTest>

using namespace platform::movie;
using moviegen::parseMovieSource;

namespace {
const QString header = QStringLiteral("stage 100 50\nrate 10\nframes 20\n");
}

class TestMovieSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysInheritThePreviousKey() {
        const MovieData m = parseMovieSource(header + QStringLiteral("layer rect 10 10 fill #ff0000\n"
                                                                     "key 0 x 5 y 6 scale 2 alpha 0.5 ease out\n"
                                                                     "key 10 x 50\n"));
        QCOMPARE(m.layers.size(), std::size_t(1));
        // This key gives only x, so y 6, scale 2 and opacity 0.5 have to come from key 0.
        const KeyFrame& second = m.layers[0].keys[1];
        QCOMPARE(second.x, 50.f);
        QCOMPARE(second.y, 6.f);
        QCOMPARE(second.scaleX, 2.f);
        QCOMPARE(second.opacity, 0.5f);
        QCOMPARE(second.ease, Ease::Linear); // easing belongs to its own key only
        QCOMPARE(m.layers[0].fill, QRgb(0xffff0000));
    }

    void repeatCopiesStepAndStayInTime() {
        // The count of 4 includes the layer itself. Copy i moves by 2 * i frames and 20 * i in x,
        // and jframe and jx limit the random shift added to that.
        const QString source = header + QStringLiteral("layer ellipse 4 4 fill #00ff0080\n"
                                                       "key 0 x 10 y 0\nkey 5 y 40\n"
                                                       "repeat 4 frame 2 x 20 jframe 3 jx 5\n");
        const MovieData m = parseMovieSource(source);
        QCOMPARE(m.layers.size(), std::size_t(4));
        for (std::size_t i = 0; i < m.layers.size(); ++i) {
            // Takes the regular step off to leave the jitter alone. Copy 3 is due at frame 6 and x
            // 70, so it may start at frames 6 to 9 and at x 65 to 75.
            const int delay = m.layers[i].keys[0].frame - int(2 * i);
            QVERIFY2(delay >= 0 && delay <= 3, "frame jitter only delays, by at most its reach");
            QVERIFY(std::abs(m.layers[i].keys[0].x - (10 + 20 * float(i))) <= 5);
        }
        // The source writes opacity last (#00ff0080), while QRgb holds it in the top byte.
        QCOMPARE(m.layers[0].fill, QRgb(0x8000ff00));
        // Compares whole movies from two parses, so jitter drawn from a changing seed would fail
        // here.
        QCOMPARE(parseMovieSource(source), m); // the same source always packs the same
    }

    void mistakesNameTheirLine_data() {
        QTest::addColumn<QString>("source");
        // Holds only a fragment to be found in the error text, so the rest of the wording may
        // change freely.
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown directive") << header + QStringLiteral("wobble 3\n") << QStringLiteral("line 4:");
        QTest::newRow("key outside a layer") << header + QStringLiteral("key 0 x 1\n") << QStringLiteral("line 4:");
        QTest::newRow("bad colour") << header + QStringLiteral("layer rect 1 1 fill red\n")
                                    << QStringLiteral("line 4: a colour");
        // This error is recognised by the frame it names, not by a line number.
        QTest::newRow("key after the last frame")
            << header + QStringLiteral("layer rect 1 1\nkey 20 x 1\n") << QStringLiteral("key frame at 20");
        QTest::newRow("unknown sound") << header + QStringLiteral("sound trumpet\n")
                                       << QStringLiteral("line 4: unknown sound");
        QTest::newRow("picture without end")
            << header + QStringLiteral("picture p 4 4\n<svg/>\n") << QStringLiteral("picture without end");
        QTest::newRow("no stage") << QStringLiteral("rate 10\nframes 2\n") << QStringLiteral("required");
    }
    void mistakesNameTheirLine() {
        QFETCH(QString, source);
        QFETCH(QString, message);
        try {
            // Only a SourceError counts as a proper refusal. Accepting the source fails the test,
            // and an exception of another type is not caught here.
            parseMovieSource(source);
            QFAIL("the source was accepted");
        } catch (const moviegen::SourceError& e) {
            // Passes the real error text along, so a failed row shows what the parser said
            // instead.
            QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
        }
    }
};

QTEST_MAIN(TestMovieSource)
#include "tst_moviesource.moc"
