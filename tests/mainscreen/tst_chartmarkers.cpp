// The trade markers on the chart: each side its own colour, and a marker stays above the line drawn after it.
#include "MainScreenHarness.h"

#include <QTest>

namespace {

// Whether a chart pixel belongs to a marker: lighter than the line's pure red and the grid's dark green.
bool markerPixel(QRgb p) {
    return qGreen(p) > 110;
}

} // namespace

class TstChartMarkers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markerStaysAboveTheLine_data();
    void markerStaysAboveTheLine();
};

void TstChartMarkers::markerStaysAboveTheLine_data() {
    QTest::addColumn<bool>("longSide");
    QTest::newRow("long") << true;
    QTest::newRow("short") << false;
}

// A closing order's ring lies round the point where the next seconds' segments start.
void TstChartMarkers::markerStaysAboveTheLine() {
    QFETCH(bool, longSide);
    MainScreenHarness h;
    FrmMain& f = *h.frm;
    h.startGame();
    h.click(longSide ? f.Img_button_buy_add : f.Img_button_sale_add);
    h.scheduler.advance(3000);
    h.click(longSide ? f.Img_button_sale_sub : f.Img_button_buy_sub);
    const QImage& chart = f.Share_List.surface();
    const QRect around(QPoint(f.state.ChartX - 8, f.state.ChartY - 8) * chart.devicePixelRatio(),
                       QSize(16, 16) * chart.devicePixelRatio());
    const QImage marked = chart.copy(around);
    h.scheduler.advance(2000);
    const QImage later = chart.copy(around);

    int pixels = 0;
    int reddish = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            const QRgb p = marked.pixel(x, y);
            if (!markerPixel(p))
                continue;
            ++pixels;
            reddish += qRed(p) > qGreen(p);
            QCOMPARE(later.pixel(x, y), p);
        }
    QVERIFY(pixels > 20);
    QCOMPARE(reddish > pixels / 2, longSide);
}

QTEST_MAIN(TstChartMarkers)
#include "tst_chartmarkers.moc"
