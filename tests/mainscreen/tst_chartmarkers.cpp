// The trade markers on the chart: each side its own colour, and a marker stays above the line drawn after it.
#include "MainScreenHarness.h"

#include <QTest>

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

void TstChartMarkers::markerStaysAboveTheLine() {
    QFETCH(bool, longSide);
    MainScreenHarness h;
    FrmMain& f = *h.frm;
    h.startGame();
    h.scheduler.advance(3000);
    h.click(longSide ? f.Img_button_buy_add : f.Img_button_sale_add);
    const QPoint at(f.state.ChartX, f.state.ChartY);
    // The next seconds' segments start at the marked point.
    h.scheduler.advance(2000);

    const QImage& chart = f.Share_List.surface();
    const QColor centre = chart.pixelColor(at * chart.devicePixelRatio());
    // Neither the line's pure red nor the black chart: a light fill, reddish for a long lot, greenish for a short one.
    QVERIFY2(centre.green() > 90, qPrintable(centre.name()));
    QCOMPARE(centre.red() > centre.green(), longSide);
}

QTEST_MAIN(TstChartMarkers)
#include "tst_chartmarkers.moc"
