// The trade notices: each stays inside its own account field at every frame of its rise, whatever its text.
#include "MainScreenHarness.h"
#include "platform/movie/Movie.h"

#include <QPainter>
#include <QTest>

class TstTradeNotices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void staysInsideItsField_data();
    void staysInsideItsField();
};

void TstTradeNotices::staysInsideItsField_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("lots") << QStringLiteral("+1手");
    QTest::newRow("the widest amount") << QStringLiteral("-1300000元");
}

void TstTradeNotices::staysInsideItsField() {
    QFETCH(QString, text);
    MainScreenHarness h;
    FrmMain& f = *h.frm;
    const platform::MoviePtr movie = platform::loadMovie(f.FlashVarsPath + QStringLiteral("?num=") + text);
    QVERIFY(movie->frameCount() > 0);
    // Swf_Rise(0) to (3) lie over these labels; a field's rounded box reaches 3 pixels round its label.
    const platform::Label* labels[] = {&f.Lbl_Buys_Holds, &f.Lbl_Sells_Holds, &f.Lbl_Fund_Usable, &f.Lbl_Bail};
    for (int i = 0; i < 4; ++i) {
        // The player shows only its own rectangle.
        const QRect player = f.Swf_Rise[i].designRect().toAlignedRect();
        const QRect field = labels[i]->designRect().adjusted(-3, -3, 3, 3).toAlignedRect();
        QImage shown(player.size(), QImage::Format_ARGB32_Premultiplied);
        // Past its last frame a movie holds that frame.
        for (int frame = 0; frame < 60; ++frame) {
            shown.fill(Qt::transparent);
            {
                QPainter p(&shown);
                p.translate(-player.topLeft());
                movie->render(p, frame, f.Swf_Rise[i].designRect(), false);
            }
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (qAlpha(shown.pixel(x, y)) > 0 && !field.contains(player.topLeft() + QPoint(x, y)))
                        QFAIL(qPrintable(QStringLiteral("Swf_Rise(%1), frame %2: a pixel at (%3, %4) outside its field")
                                             .arg(i)
                                             .arg(frame)
                                             .arg(player.left() + x)
                                             .arg(player.top() + y)));
        }
    }
}

QTEST_MAIN(TstTradeNotices)
#include "tst_tradenotices.moc"
