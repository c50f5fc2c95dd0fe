// A game's life: start, the one-second clock, the stop with its closing of every lot, and the phase buttons.
#include "GameFixture.h"
#include "game/GameClock.h"
#include "game/Orders.h"

#include <QtTest>

using namespace game;
using game_test::GameFixture;

namespace {

// The position of each line in `lines`, in the order given; -1 for a missing one.
QList<qsizetype> Positions(const QStringList& lines, const QStringList& wanted) {
    QList<qsizetype> positions;
    for (const QString& w : wanted)
        positions << lines.indexOf(w);
    return positions;
}

// The -1 needs its own check, because {-1, 3, 5} is sorted although its first line is missing.
// Positions come from indexOf(), so a line that occurs several times is judged by its first
// occurrence.
bool InOrder(const QList<qsizetype>& positions) {
    return !positions.contains(-1) && std::is_sorted(positions.begin(), positions.end());
}

} // namespace

// Drives the clock by calling Timer_PaintLine() directly, one call per game second, so no real
// time passes. Tests start from a new fixture, or a bare view for the buttons, and check both the
// state and the recorded calls. Where they look at a single step, they first drop the lines of the
// setup with takeLines().
class TestGameClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsForPhase_data();
    void buttonsForPhase();
    void startGame();
    void firstTick();
    void tick181StopsWithoutPricing();
    void stopClosesLongsThenShorts();
    void restartBeginsFresh();
};

void TestGameClock::buttonsForPhase_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("enabled");
    // start, stop, exit, buy_add, sale_add, sale_sub, buy_sub
    QTest::newRow("idle") << 0 << "1010000";
    QTest::newRow("running") << 1 << "0101100";
    // The empty string means that no button was touched at all, which differs from a row of zeros.
    QTest::newRow("other values change nothing") << 2 << "";
}

void TestGameClock::buttonsForPhase() {
    QFETCH(int, phase);
    QFETCH(QString, enabled);
    game_test::RecordingView view;
    SetButtonsForPhase(view, static_cast<std::int16_t>(phase));
    QString shown;
    // Walks the map in ViewButton order, which the digits of the table follow; reordering that
    // enum would change the expected strings.
    for (const auto& [button, on] : view.enabled)
        shown += on ? u'1' : u'0';
    QCOMPARE(shown, enabled);
}

void TestGameClock::startGame() {
    GameFixture f;
    // A stale flag and a stale price are set first, so that the checks below prove a reset and not
    // just the defaults of a new state.
    f.state.HasClosedLong = true;
    f.state.FuturesPrice = 4700;
    StartGame(f.g);

    QVERIFY(f.state.GameRunning);
    QCOMPARE(f.state.ElapsedSeconds, std::int16_t(0));
    QCOMPARE(f.state.FuturesPrice, 5000);
    QCOMPARE(f.state.PrevFuturesPrice, 5000);
    // The chart begins at second 0 and price 5000, which maps to (4, 122); the first tick draws
    // its line from there.
    QCOMPARE(f.state.LastChartX, 4);
    QCOMPARE(f.state.LastChartY, 122);
    QVERIFY(!f.state.HasClosedLong);
    QCOMPARE(f.state.FundUsable, 1000000);
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Fund_Usable], QStringLiteral("1000000"));
    QCOMPARE(f.view.captions[ViewLabel::Lbl_LeaveTime_mm], QStringLiteral("3"));
    QCOMPARE(f.view.gauge, 0);
    // Checks relative order only; other lines may stand between these. The timers come last, after
    // the display has been set up.
    QVERIFY(InOrder(Positions(f.view.lines, {"Swf_Rise(3).Visible 1", "Share_List.Cls", "Lbl_Futures_Price 5000",
                                             "Lbl_LeaveTime_ss 00", "SwitchHelpRank 0", "Lbl_Bail 0", "MP_Disp MP(0)",
                                             "RankHighlight reset", "ShowRanks", "Img_button_stop.Enabled 1",
                                             "Timer_PaintLine.Enabled 1", "Timer_RiskCount.Enabled 1"})));
}

void TestGameClock::firstTick() {
    GameFixture f;
    StartGame(f.g);
    f.view.takeLines();
    // The first value picks the size of the step and the second its direction: 5000 - 10 = 4990.
    f.random.values = {0.0f, 0.2f}; // step 10, down

    Timer_PaintLine(f.g);

    QCOMPARE(f.state.ElapsedSeconds, std::int16_t(1));
    QCOMPARE(f.state.FuturesPrice, 4990);
    QCOMPARE(f.state.PrevFuturesPrice, 4990);
    QCOMPARE(f.view.captions[ViewLabel::Lbl_LeaveTime_mm], QStringLiteral("2"));
    QCOMPARE(f.view.captions[ViewLabel::Lbl_LeaveTime_ss], QStringLiteral("59"));
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Futures_Price], QStringLiteral("4990"));
    QVERIFY(f.view.lines.contains("Share_List.Line (4,122)-(7,125) width 2 colour 000000FF"));
    QCOMPARE(f.state.LastChartX, 7);
    QCOMPARE(f.state.LastChartY, 125);
}

void TestGameClock::tick181StopsWithoutPricing() {
    GameFixture f;
    StartGame(f.g);
    // These ticks use up the whole countdown, each drawing one chart line. The game is still
    // running afterwards, with 0:00 on display.
    for (int i = 0; i < 180; ++i)
        Timer_PaintLine(f.g);
    QCOMPARE(f.view.chartLines, 180);
    QCOMPARE(f.view.captions[ViewLabel::Lbl_LeaveTime_mm] + f.view.captions[ViewLabel::Lbl_LeaveTime_ss],
             QStringLiteral("000"));
    QVERIFY(f.state.GameRunning);
    // The number of draws so far is kept, because a last tick that still moved the price would
    // have to take more.
    const int draws = f.random.draws;
    f.view.takeLines();

    Timer_PaintLine(f.g);

    QVERIFY(!f.state.GameRunning);
    QCOMPARE(f.random.draws, draws);
    QCOMPARE(f.view.chartLines, 180);
    QVERIFY(f.view.lines.contains("ShowGameResult"));
    QVERIFY(!f.view.timers[ViewTimer::Timer_PaintLine]);
}

void TestGameClock::stopClosesLongsThenShorts() {
    GameFixture f;
    StartGame(f.g);
    // No tick passes between opening and closing, so the lots open and close at 5000 and the full
    // 1000000 must be back at the end.
    QVERIFY(OpenLong(f.g, 1));
    QVERIFY(OpenLong(f.g, 1));
    QVERIFY(OpenShort(f.g, 1));
    // A pending notice is planted so that its return to NoTradeNotice below is visibly the work of
    // StopGame().
    f.state.TradeNoticeKind = OpenShortNotice;
    f.view.takeLines();

    StopGame(f.g);

    const QStringList& lines = f.view.lines;
    QVERIFY(InOrder(Positions(lines, {"Timer_PaintLine.Enabled 0", "Img_button_start.Enabled 1", "PromptBox.Visible 0",
                                      "Swf_Rise(0).Movie ?num=-1手", "Swf_Rise(1).Movie ?num=-1手", "ShowGameResult",
                                      "Share_List.Cls", "Share_List.Visible 0"})));
    // The result sees a flat account: the holdings shown just before it are zero.
    const QStringList beforeResult = lines.mid(0, lines.indexOf("ShowGameResult"));
    // Holdings may be shown several times while the sides close, so the last line before the
    // result is what counts.
    QCOMPARE(beforeResult.filter("Lbl_Buys_Holds").last(), QStringLiteral("Lbl_Buys_Holds 0"));
    QCOMPARE(beforeResult.filter("Lbl_Sells_Holds").last(), QStringLiteral("Lbl_Sells_Holds 0"));
    QCOMPARE(beforeResult.filter("Lbl_Fund_Usable").last(), QStringLiteral("Lbl_Fund_Usable 1000000"));
    // Each side closes in one call: one marker for the longs and one for the short.
    QCOMPARE(lines.filter("Share_List.Mark").size(), 2);
    QCOMPARE(f.state.TradeNoticeKind, std::int16_t(NoTradeNotice));
    QVERIFY(!f.state.GameRunning);
}

void TestGameClock::restartBeginsFresh() {
    GameFixture f;
    StartGame(f.g);
    // With no scripted values queued, the draws use this fallback. Twenty ticks bring the price
    // from 5000 to 4800, so a restart that kept the old price would show.
    f.random.fallback = 0.0f; // ten points down every second
    for (int i = 0; i < 20; ++i)
        Timer_PaintLine(f.g);
    QVERIFY(OpenShort(f.g, 1));
    StopGame(f.g);
    f.view.takeLines();

    StartGame(f.g);

    QCOMPARE(f.state.FuturesPrice, 5000);
    QCOMPARE(f.state.FundUsable, 1000000);
    QCOMPARE(f.state.ElapsedSeconds, std::int16_t(0));
    // The column must return to the left edge as well, or the new line would continue where the
    // old game's chart ended.
    QCOMPARE(f.state.ChartX, 4);
    QVERIFY(f.view.lines.contains("Share_List.Cls"));
    QCOMPARE(f.view.captions[ViewLabel::Lbl_LeaveTime_mm], QStringLiteral("3"));
}

// Runs without an application object or event loop, which suffices because the tests call the tick
// themselves.
QTEST_APPLESS_MAIN(TestGameClock)
#include "tst_gameclock.moc"
