// The four orders and the trade buttons: arithmetic, stacks, refusals, markers, notices and click handling.
#include "GameFixture.h"
#include "game/Orders.h"
#include "game/TradeButtons.h"

#include <QtTest>

using namespace game;
using game_test::GameFixture;

namespace {

using OrderFn = bool (*)(GameContext&, std::int16_t);
// The test rows pick an order by its index here: 0 and 1 open, 2 and 3 close. orderScreen also
// relies on this split when it works out the margin.
const OrderFn Orders[] = {OpenLong, OpenShort, CloseLong, CloseShort};
using ClickFn = void (*)(GameContext&);
// Same sequence as Orders, so "sale_sub" sells to close a long and "buy_sub" buys to close a
// short.
const ClickFn Clicks[] = {Img_button_buy_add_Click, Img_button_sale_add_Click, Img_button_sale_sub_Click,
                          Img_button_buy_sub_Click};
// These values index Clicks and must keep its order.
enum { BuyAdd, SaleAdd, SaleSub, BuySub };

// Keeps only the lines that set a notice's text, in the order they were recorded; the Play lines
// of the same four clips are counted separately.
QStringList RiseTexts(const QStringList& lines) {
    QStringList texts;
    for (const QString& line : lines) {
        if (line.startsWith("Swf_Rise(") && line.contains(".Movie "))
            texts << line;
    }
    return texts;
}

} // namespace

// The order functions are called directly for arithmetic, stacks and notices, and through the
// click handlers for button state, sound and the risk check that follows. Expected sums use 45 of
// margin per point of the opening price and 300 of profit or loss per point moved.
class TestOrders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingTakesTheNewestLot();
    void orderScreen_data();
    void orderScreen();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void fundsOfExactlyOneLot_data();
    void fundsOfExactlyOneLot();
    void wholeHoldingClosesInOneCall();
    void clicks_data();
    void clicks();
};

void TestOrders::closingTakesTheNewestLot() {
    GameFixture f;
    f.holdAndRevalue({}, {}, 5010);
    QVERIFY(OpenLong(f.g, 1));
    // The price is changed directly between orders, so the two lots differ and the money returned
    // shows which one was closed.
    f.state.FuturesPrice = 4990;
    QVERIFY(OpenLong(f.g, 1));
    f.state.FuturesPrice = 5000;
    // Drops what the two opening orders recorded, so the notices checked below come from the close
    // alone.
    f.view.takeLines();

    QVERIFY(CloseLong(f.g, 1));

    QCOMPARE(f.state.BuysHolds, std::int16_t(1));
    QCOMPARE(f.state.BuyOpenPrices[0], 5010);
    QCOMPARE(f.state.BuyOpenPrices[1], 0);
    // The newest lot returns its margin plus its gain: 4990 * 45 + 10 * 300 = 227,550. Closing the
    // 5010 lot instead would return 225,450 - 3,000 = 222,450.
    QCOMPARE(f.state.FundUsable, 1000000 - 5010 * 45 - 4990 * 45 + 227550);
    QCOMPARE(f.state.Bail, 5010 * 45);
    const QStringList texts = RiseTexts(f.view.lines);
    QVERIFY(texts.contains("Swf_Rise(2).Movie ?num=+227550元"));
    QVERIFY(texts.contains("Swf_Rise(3).Movie ?num=-224550元"));
    // Equity must still equal its three parts after the order, which holds only if the revaluation
    // ran on the new cash and margin.
    QCOMPARE(f.state.CustomerRights, f.state.FundUsable + f.state.Bail + f.state.FloatProfitLoss);
}

void TestOrders::orderScreen_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("notice");

    // A long and a short lot are held at 5100; each order runs at 5000, with the newest chart point (100, 122).
    QTest::newRow("open long") << 0 << QStringList{"Swf_Rise(0).Movie ?num=",          "Swf_Rise(0).Movie ?num=+1手",
                                                   "Swf_Rise(1).Movie ?num=",          "Swf_Rise(2).Movie ?num=",
                                                   "Swf_Rise(2).Movie ?num=-225000元", "Swf_Rise(3).Movie ?num=",
                                                   "Swf_Rise(3).Movie ?num=+225000元"}
                               << "Share_List.Mark open long at (100,122)" << 1;
    QTest::newRow("open short") << 1 << QStringList{"Swf_Rise(0).Movie ?num=",          "Swf_Rise(1).Movie ?num=",
                                                    "Swf_Rise(1).Movie ?num=+1手",      "Swf_Rise(2).Movie ?num=",
                                                    "Swf_Rise(2).Movie ?num=-225000元", "Swf_Rise(3).Movie ?num=",
                                                    "Swf_Rise(3).Movie ?num=+225000元"}
                                << "Share_List.Mark open short at (100,122)" << 2;
    // The lot's margin of 5100 * 45 = 229,500 comes back less the loss of 100 * 300, so cash gains
    // 199,500 while margin drops by the full 229,500.
    QTest::newRow("close long at a loss")
        << 2
        << QStringList{"Swf_Rise(0).Movie ?num=",         "Swf_Rise(0).Movie ?num=-1手",      "Swf_Rise(1).Movie ?num=",
                       "Swf_Rise(2).Movie ?num=",         "Swf_Rise(2).Movie ?num=+199500元", "Swf_Rise(3).Movie ?num=",
                       "Swf_Rise(3).Movie ?num=-229500元"}
        << "Share_List.Mark close long at (100,122)" << 3;
    // The same 100 points are a gain for the short: 229,500 + 30,000 = 259,500.
    QTest::newRow("close short at a profit")
        << 3 << QStringList{"Swf_Rise(0).Movie ?num=",          "Swf_Rise(1).Movie ?num=",
                            "Swf_Rise(1).Movie ?num=-1手",      "Swf_Rise(2).Movie ?num=",
                            "Swf_Rise(2).Movie ?num=+259500元", "Swf_Rise(3).Movie ?num=",
                            "Swf_Rise(3).Movie ?num=-229500元"}
        << "Share_List.Mark close short at (100,122)" << 4;
}

void TestOrders::orderScreen() {
    QFETCH(int, order);
    QFETCH(QStringList, notices);
    QFETCH(QString, marker);
    QFETCH(int, notice);
    GameFixture f;
    f.holdAndRevalue({5100}, {5100}, 5000);
    f.state.ChartX = 100;
    f.state.ChartY = 122;
    // Starts above zero so that the reset to 0 by the order can be seen.
    f.state.TradeNoticeTicks = 17;

    QVERIFY(Orders[order](f.g, 1));

    QCOMPARE(RiseTexts(f.view.lines), notices);
    // All four clips are played, the blank ones too.
    QCOMPARE(f.view.lines.filter("Swf_Rise(").filter(".Play").size(), 4);
    // The chart marker has to be the first thing the order sends to the view.
    QCOMPARE(f.view.lines.first(), marker);
    QCOMPARE(f.state.TradeNoticeKind, std::int16_t(notice));
    QCOMPARE(f.state.TradeNoticeTicks, std::int16_t(0));
    // The revaluation comes last and leaves the funds label showing AvailableFunds.
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Fund_Usable], QString::number(f.state.AvailableFunds));
    // A lot opened at 5000 adds 225,000 to the two held at 5100, for 684,000 in all; after a close
    // the single remaining lot leaves 229,500.
    QCOMPARE(f.state.Bail, (f.state.BuysHolds ? f.state.BuyOpenPrices[0] * 45 : 0) +
                               (f.state.SellsHolds ? f.state.SellOpenPrices[0] * 45 : 0) + (order < 2 ? 225000 : 0));
}

void TestOrders::refusalChangesNothing_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("longs");
    QTest::addColumn<int>("shorts");
    QTest::addColumn<int>("lots");
    QTest::addColumn<int>("funds");
    // One lot at 5000 costs 225,000, so 224,999 is the largest amount that must be refused.
    QTest::newRow("open long, one yuan short") << 0 << 0 << 0 << 1 << 224999;
    QTest::newRow("open short, one yuan short") << 1 << 0 << 0 << 1 << 224999;
    // A short lot is held, so checking the wrong side's holding would let this order through.
    QTest::newRow("close long with none held") << 2 << 0 << 1 << 1 << 1000000;
    QTest::newRow("close short with none held") << 3 << 1 << 0 << 1 << 1000000;
    // An order for three with two held is refused whole; it does not close the two.
    QTest::newRow("close more longs than held") << 2 << 2 << 0 << 3 << 1000000;
    // A full stack must refuse instead of writing past its 101 entries.
    QTest::newRow("open long on a full stack") << 0 << 101 << 0 << 1 << 100000000;
    QTest::newRow("open short on a full stack") << 1 << 0 << 101 << 1 << 100000000;
    // The ample funds leave the stack limit as the only reason to refuse, and the lot that would
    // still fit is not opened either.
    QTest::newRow("open two where one fits") << 0 << 100 << 0 << 2 << 100000000;
}

void TestOrders::refusalChangesNothing() {
    QFETCH(int, order);
    QFETCH(int, longs);
    QFETCH(int, shorts);
    QFETCH(int, lots);
    QFETCH(int, funds);
    GameFixture f;
    // The margin of the held lots is added on top, because hold-style setup takes it out again and
    // must leave exactly the row's funds as cash.
    f.holdAndRevalue(std::vector<int>(longs, 5000), std::vector<int>(shorts, 5000), 5000,
                     funds + (longs + shorts) * 225000);
    const GameState before = f.state;

    QVERIFY(!Orders[order](f.g, static_cast<std::int16_t>(lots)));

    // Comparing the whole state also catches side effects such as a changed notice or counter, and
    // the empty line list below shows that nothing reached the view.
    QVERIFY(f.state == before);
    QCOMPARE(f.view.lines, QStringList());
}

void TestOrders::fundsOfExactlyOneLot_data() {
    QTest::addColumn<int>("order");
    QTest::newRow("open long") << 0;
    QTest::newRow("open short") << 1;
}

void TestOrders::fundsOfExactlyOneLot() {
    QFETCH(int, order);
    GameFixture f;
    // Margin and equity are both 225,000 after the order, a ratio of 1.0. That is under the
    // liquidation level, so the revaluation leaves the new lot open.
    f.holdAndRevalue({}, {}, 5000, 225000);
    QVERIFY(Orders[order](f.g, 1));
    QCOMPARE(f.state.FundUsable, 0);
    QCOMPARE(f.state.Bail, 225000);
    QCOMPARE(f.state.AvailableFunds, 0);
}

void TestOrders::wholeHoldingClosesInOneCall() {
    GameFixture f;
    f.holdAndRevalue({}, {5000, 5010, 5020}, 4990);
    const std::int32_t equity = f.state.CustomerRights;

    // The count is passed by value, so SellsHolds can fall during the call without changing how
    // many lots are closed.
    QVERIFY(CloseShort(f.g, f.state.SellsHolds));

    QCOMPARE(f.state.SellsHolds, std::int16_t(0));
    QCOMPARE(f.state.Bail, 0);
    // The gains are 10, 20 and 30 points, 60 * 300 = 18,000 in all. With every margin returned,
    // equity of 1,018,000 is held entirely as cash, so closing neither creates nor loses money.
    QCOMPARE(f.state.FundUsable, equity);
    QCOMPARE(f.state.SellOpenPrices[0], 0);
    QCOMPARE(f.state.SellOpenPrices[2], 0);
    QVERIFY(f.view.lines.contains("Swf_Rise(1).Movie ?num=-1手"));
    // One call leaves one chart marker, even for three lots.
    QCOMPARE(f.view.lines.filter("Share_List.Mark").size(), 1);
}

// A handler acts only when PressedButton holds its own name with a trailing 1, the released state.
// The sound then plays whether or not the order is accepted.
void TestOrders::clicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("longs");
    QTest::addColumn<int>("funds");
    QTest::addColumn<bool>("promptPending");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("promptTicks");

    QTest::newRow("buy to open") << int(BuyAdd) << "FrmMain_Img_button_buy_add1" << 0 << 1000000 << false << true
                                 << true << 0;
    QTest::newRow("press not yet released")
        << int(BuyAdd) << "FrmMain_Img_button_buy_add" << 0 << 1000000 << false << false << false << 0;
    QTest::newRow("another button's name")
        << int(SaleAdd) << "FrmMain_Img_button_buy_add1" << 0 << 1000000 << false << false << false << 0;
    QTest::newRow("refused order plays only the sound")
        << int(SaleAdd) << "FrmMain_Img_button_sale_add1" << 0 << 224999 << false << true << false << 0;
    QTest::newRow("sell to close") << int(SaleSub) << "FrmMain_Img_button_sale_sub1" << 1 << 1000000 << false << true
                                   << true << 0;
    QTest::newRow("buy to close with no short")
        << int(BuySub) << "FrmMain_Img_button_buy_sub1" << 1 << 1000000 << false << true << false << 0;
    // Three lots and a fourth make a ratio of 0.9: the warning shows, so a pending timed prompt is cut short.
    QTest::newRow("warning cuts a timed prompt short")
        << int(BuyAdd) << "FrmMain_Img_button_buy_add1" << 3 << 1000000 << true << true << true << 35;
    QTest::newRow("calm leaves a timed prompt")
        << int(BuyAdd) << "FrmMain_Img_button_buy_add1" << 0 << 1000000 << true << true << true << 0;
}

void TestOrders::clicks() {
    QFETCH(int, button);
    QFETCH(QString, pressed);
    QFETCH(int, longs);
    QFETCH(int, funds);
    QFETCH(bool, promptPending);
    QFETCH(bool, sound);
    QFETCH(bool, done);
    QFETCH(int, promptTicks);
    GameFixture f;
    f.holdAndRevalue(std::vector<int>(longs, 5000), {}, 5000, funds);
    f.state.PressedButton = pressed;
    // The flag says the timed prompt has finished, so a pending one is false.
    f.view.PromptWithBGDone = !promptPending;
    // Taken after PressedButton is set, so a refused or ignored click must leave that name in
    // place too.
    const GameState before = f.state;

    Clicks[button](f.g);

    QCOMPARE(f.view.lines.contains("Swf_Click_Sound.Play"), sound);
    QCOMPARE(f.state != before, done);
    // The risk check runs after a carried-out order only; it always shows the gauge.
    QCOMPARE(f.view.gauge >= 0, done);
    // The "has closed" flags follow the side whose lot was closed, not the word in the button's
    // name.
    QCOMPARE(f.state.HasClosedLong, done && button == SaleSub);
    QCOMPARE(f.state.HasClosedShort, done && button == BuySub);
    QCOMPARE(f.view.PromptWithBGTicks, promptTicks);
}

QTEST_APPLESS_MAIN(TestOrders)
#include "tst_orders.moc"
