// The slogan ticker on the screens players have: it moves by whole device pixels, evenly.
#include "MainScreenHarness.h"
#include "platform/pixels/Placement.h"

#include <QTest>

#include <set>

class TestTicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deviceStepsDifferByAtMostOnePixel_data() {
        QTest::addColumn<QSize>("device");
        for (const QSize device : {QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)})
            QTest::newRow(QByteArray::number(device.width()).constData()) << device;
    }

    // Over a whole pass of the slogan through its frame, wrap aside: every step is the same few device pixels, so
    // the speed stays even.
    void deviceStepsDifferByAtMostOnePixel() {
        QFETCH(QSize, device);
        MainScreenHarness h;
        const platform::Image& strip = h.frm->Img_ScrollText;
        const platform::Placement placement = platform::Placement::fitting(device);
        const auto deviceLeft = [&] { return placement.point(strip.designRect().topLeft()).x(); };
        std::set<int> steps;
        int left = deviceLeft();
        for (int tick = 0; tick < 2000; ++tick) {
            h.ticks(1);
            const int step = left - deviceLeft();
            left = deviceLeft();
            if (step > 0)
                steps.insert(step);
        }
        QVERIFY(!steps.empty());
        QVERIFY2(*steps.rbegin() - *steps.begin() <= 1,
                 qPrintable(QStringLiteral("steps from %1 to %2 pixels").arg(*steps.begin()).arg(*steps.rbegin())));
    }
};

QTEST_MAIN(TestTicker)
#include "tst_ticker.moc"
