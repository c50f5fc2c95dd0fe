// Runs of equal columns: two parts of a picture are told the same only when both lie in one run.
#include "platform/pixels/ColumnRuns.h"

#include <QTest>
#include <cstring>

using platform::ColumnRuns;

namespace {

// Columns from `kinds`, two rows high: equal letters are equal columns, but for 'b', which differs from 'a' only in
// its last row.
QImage columns(const char* kinds) {
    const int width = int(std::strlen(kinds));
    QImage image(width, 2, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const QRgb top = kinds[x] == 'b' ? qRgb('a', 0, 0) : qRgb(kinds[x], 0, 0);
        image.setPixel(x, 0, top);
        image.setPixel(x, 1, qRgb(kinds[x], 0, 0));
    }
    return image;
}

} // namespace

class TstColumnRuns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void partsAreTheSameOnlyWithinOneRun_data();
    void partsAreTheSameOnlyWithinOneRun();
    void anotherPictureHasRunsOfItsOwn();
};

void TstColumnRuns::partsAreTheSameOnlyWithinOneRun_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("same");
    // Columns: a a a b b a c
    QTest::newRow("both within the first run") << 0 << 1 << 2 << true;
    QTest::newRow("one reaches into a run differing in the last row") << 0 << 1 << 3 << false;
    QTest::newRow("different runs") << 1 << 3 << 1 << false;
    QTest::newRow("equal columns, another run") << 0 << 5 << 1 << false;
    QTest::newRow("within the second run") << 3 << 4 << 1 << true;
    QTest::newRow("one part") << 2 << 2 << 1 << true;
    QTest::newRow("past the picture") << 5 << 6 << 2 << false;
    QTest::newRow("no width") << 0 << 1 << 0 << false;
}

void TstColumnRuns::partsAreTheSameOnlyWithinOneRun() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, width);
    QFETCH(bool, same);
    ColumnRuns runs;
    QCOMPARE(runs.sameColumns(columns("aaabbac"), a, b, width), same);
}

void TstColumnRuns::anotherPictureHasRunsOfItsOwn() {
    ColumnRuns runs;
    QVERIFY(runs.sameColumns(columns("aaaa"), 0, 2, 2));
    QVERIFY(!runs.sameColumns(columns("aacc"), 0, 2, 2));
}

QTEST_GUILESS_MAIN(TstColumnRuns)
#include "tst_columnruns.moc"
