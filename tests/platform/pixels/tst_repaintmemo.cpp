// What the window keeps of states that come back.
#include "platform/pixels/RepaintMemo.h"

#include <QTest>

using namespace platform;

class TstRepaintMemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thirteenPartsThatComeBackAreKeptWhole();
};

// A tip's two bands shown in either picture and hidden, a hand's places and a prompt's: thirteen parts in their
// states that come back. With fewer kept, each cycle pushes out the part it needs next, and every one is drawn anew.
void TstRepaintMemo::thirteenPartsThatComeBackAreKeptWhole() {
    constexpr int Parts = 13;
    RepaintMemo memo;
    const QImage drawn(8, 8, QImage::Format_RGB32);
    const auto partAt = [](int i) { return QRect(i * 10, 0, 8, 8); };
    const auto stateOf = [](int i) { return RepaintMemo::State{{nullptr, QRectF(i, 0, 1, 1), nullptr}}; };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < Parts; ++i) {
            if (!memo.find(partAt(i), stateOf(i)))
                memo.offer(partAt(i), stateOf(i), drawn);
        }
    }
    for (int i = 0; i < Parts; ++i)
        QVERIFY2(memo.find(partAt(i), stateOf(i)), qPrintable(QString::number(i)));
}

QTEST_GUILESS_MAIN(TstRepaintMemo)
#include "tst_repaintmemo.moc"
