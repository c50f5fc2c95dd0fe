// The trade markers on the chart: each side its own colour, and a marker stays above the line drawn after it.
#include "MainScreenHarness.h"

#include <QTest>

namespace {

// Whether a chart pixel belongs to a marker: lighter than the line's pure red and the grid's dark green.
bool markerPixel(QRgb p) {
    return qGreen(p) > 110;
}

// The first pixel that an order's marker made darker than it was: a hole in the line or the grid beneath it.
QString darkenedPixel(const QImage& before, const QImage& after) {
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (qGray(after.pixel(x, y)) + 8 < qGray(before.pixel(x, y)))
                return QStringLiteral("(%1, %2): %3 -> %4")
                    .arg(x)
                    .arg(y)
                    .arg(before.pixel(x, y), 0, 16)
                    .arg(after.pixel(x, y), 0, 16);
    return {};
}

} // namespace

class TstChartMarkers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markerStaysAboveTheLine_data();
    void markerStaysAboveTheLine();
    void markerCutsNoHole_data();
    void markerCutsNoHole();
};

void TstChartMarkers::markerStaysAboveTheLine_data() {
    QTest::addColumn<bool>("longSide");
    QTest::newRow("long") << true;
    QTest::newRow("short") << false;
}

// A closing order's ring lies round the point where the next seconds' segments start: the line drawn after it
// leaves it in sight.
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
            QVERIFY2(markerPixel(later.pixel(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(pixels > 20);
    QCOMPARE(reddish > pixels / 2, longSide);
}

void TstChartMarkers::markerCutsNoHole_data() {
    markerStaysAboveTheLine_data();
}

// A marker lies over the line and the grid: where it is drawn nothing gets darker. The opening order is taken at
// the chart's first point, where two grid lines cross; the closing one on the line a few seconds later.
void TstChartMarkers::markerCutsNoHole() {
    QFETCH(bool, longSide);
    MainScreenHarness h;
    FrmMain& f = *h.frm;
    h.startGame();
    for (platform::Image* order : {longSide ? &f.Img_button_buy_add : &f.Img_button_sale_add,
                                   longSide ? &f.Img_button_sale_sub : &f.Img_button_buy_sub}) {
        const QImage before = f.Share_List.surface().copy();
        h.click(*order);
        const QString hole = darkenedPixel(before, f.Share_List.surface());
        QVERIFY2(hole.isEmpty(), qPrintable(order->name() + QStringLiteral(" at ") + hole));
        h.scheduler.advance(3000);
    }
}

QTEST_MAIN(TstChartMarkers)
#include "tst_chartmarkers.moc"
