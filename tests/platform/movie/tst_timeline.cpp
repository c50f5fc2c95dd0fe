// Key-frame interpolation: linear and eased segments, holding before the first and after the last key.
#include "platform/movie/Timeline.h"

#include <QTest>

using namespace platform::movie;

// Asks stateAt for the state between two keys, at frame 10 with x 100 and opacity 0 and at frame
// 20 with x 200 and opacity 1. The row's ease is set on the first key, since the key that opens a
// segment governs it.
class TestTimeline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void interpolates_data() {
        QTest::addColumn<int>("ease");
        QTest::addColumn<int>("frame");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("opacity");
        QTest::newRow("before the first key holds it") << 0 << 0 << 100.f << 0.f;
        QTest::newRow("on the first key") << 0 << 10 << 100.f << 0.f;
        QTest::newRow("linear midpoint") << 0 << 15 << 150.f << 0.5f;
        // Halfway, the cubic ease in gives 0.5 * 0.5 * 0.5 = 0.125, so x is 100 + 0.125 * 100 =
        // 112.5; ease out mirrors it with 1 - 0.125 = 0.875.
        QTest::newRow("ease in starts slow") << 1 << 15 << 112.5f << 0.125f;
        QTest::newRow("ease out starts fast") << 2 << 15 << 187.5f << 0.875f;
        QTest::newRow("ease in-out symmetric") << 3 << 15 << 150.f << 0.5f;
        QTest::newRow("on the last key") << 0 << 20 << 200.f << 1.f;
        QTest::newRow("after the last key holds it") << 2 << 99 << 200.f << 1.f;
    }
    void interpolates() {
        QFETCH(int, ease);
        QFETCH(int, frame);
        QFETCH(float, x);
        QFETCH(float, opacity);
        const std::vector<KeyFrame> keys{
            KeyFrame{.frame = 10, .x = 100, .opacity = 0, .ease = static_cast<Ease>(ease)},
            KeyFrame{.frame = 20, .x = 200, .opacity = 1},
        };
        const KeyFrame s = stateAt(keys, frame);
        QCOMPARE(s.x, x);
        QCOMPARE(s.opacity, opacity);
    }
};

QTEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
