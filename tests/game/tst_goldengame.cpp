// A whole scripted game on virtual time, written as a transcript and compared with the checked-in one.
#include "GameFixture.h"
#include "game/GameClock.h"
#include "game/RiskCheck.h"
#include "game/TradeButtons.h"
#include "platform/clock/Scheduler.h"
#include "support/AccountInvariants.h"

#include <QFile>
#include <QtTest>

#include <cmath>

using namespace game;
using game_test::GameFixture;

namespace {

// Plays one game with scripted clicks, fixed draws and a virtual clock, so that unchanged rules
// give an unchanged transcript. play() connects the rules' timers to the clock, starts the game,
// makes the clicks and runs on until the game stops, noting the view's lines and the account after
// each event. scriptedGame() then looks for broken rules and expected prompts before comparing
// with the stored transcript. Clicks must stay in ascending time order, because the clock is
// advanced by the difference to the next one.
struct Click {
    std::int64_t atMs;
    const char* releasedName;
    void (*handler)(GameContext&);
};

// Between clock ticks, so that each order sees the price of the second before.
const Click Script[] = {
    {2500, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {4500, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {6500, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {8500, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {9500, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {60500, "FrmMain_Img_button_sale_sub1", Img_button_sale_sub_Click},
    {70500, "FrmMain_Img_button_sale_add1", Img_button_sale_add_Click},
    {75500, "FrmMain_Img_button_sale_add1", Img_button_sale_add_Click},
    {90500, "FrmMain_Img_button_buy_sub1", Img_button_buy_sub_Click},
    {100500, "FrmMain_Img_button_buy_add1", Img_button_buy_add_Click},
    {120500, "FrmMain_Img_button_sale_sub1", Img_button_sale_sub_Click},
    {150500, "FrmMain_Img_button_sale_add1", Img_button_sale_add_Click},
};

// Fixed draws: the fractional parts of multiples of the golden ratio, spread evenly over [0, 1).
std::deque<float> FixedDraws(int count) {
    std::deque<float> draws;
    // Starts at k = 1: the draws run 0.618, then 1.236 cut to 0.236, then 1.854 cut to 0.854.
    for (int k = 1; k <= count; ++k)
        draws.push_back(static_cast<float>(std::fmod(k * 0.6180339887498949, 1.0)));
    return draws;
}

QString Summary(const GameState& s) {
    // Each arg() fills the lowest-numbered marker left, so the calls must follow the order of the
    // markers.
    return QStringLiteral("= price %1 long %2 short %3 fund %4 bail %5 float %6 rights %7 available %8 rate %9")
        .arg(s.FuturesPrice)
        .arg(s.BuysHolds)
        .arg(s.SellsHolds)
        .arg(s.FundUsable)
        .arg(s.Bail)
        .arg(s.FloatProfitLoss)
        .arg(s.CustomerRights)
        .arg(s.AvailableFunds)
        .arg(s.RiskRate, 0, 'f', 6);
}

// The account rules, and between two events of the rules alone also the funds an order may commit.
QString BrokenInvariant(const GameState& s) {
    if (const QString fault = accountFault(s); !fault.isEmpty())
        return fault;
    // With 1000 in cash and a floating loss of 200, 800 must be available.
    if (s.AvailableFunds != s.FundUsable + s.FloatProfitLoss)
        return QStringLiteral("available funds are not cash + floating");
    return {};
}

} // namespace

class TestGoldenGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scriptedGame();

private:
    QStringList play();
};

QStringList TestGoldenGame::play() {
    platform::VirtualScheduler scheduler;
    GameFixture f;
    f.random.values = FixedDraws(1000);
    QStringList transcript;
    QString broken;

    auto record = [&](const QString& event, const std::function<void()>& action) {
        // Drops lines left from before, so the block holds only what this action showed.
        f.view.takeLines();
        action();
        // Written after the action has run, yet still ahead of its lines, which wait in the view
        // until the loop below takes them.
        transcript << QStringLiteral("t=%1 %2").arg(scheduler.nowMs()).arg(event);
        for (const QString& line : f.view.takeLines())
            transcript << QStringLiteral("  ") + line;
        transcript << QStringLiteral("  ") + Summary(f.state);
        // Keeps the first fault an event causes, since later ones may only follow from it.
        if (broken.isEmpty() && !BrokenInvariant(f.state).isEmpty())
            broken = QStringLiteral("t=%1 %2: %3").arg(scheduler.nowMs()).arg(event, BrokenInvariant(f.state));
    };

    // Ticks go through record() just as clicks do, so both appear in the transcript in the order
    // they happen.
    platform::Timer paintLine(scheduler, PaintLineIntervalMs,
                              [&] { record(QStringLiteral("Timer_PaintLine"), [&] { Timer_PaintLine(f.g); }); });
    platform::Timer riskCount(scheduler, RiskCountIntervalMs,
                              [&] { record(QStringLiteral("Timer_RiskCount"), [&] { RiskCheck(f.g); }); });
    // Must be in place before StartGame, or a timer switched on there would never tick. Other
    // timers are recorded by the view but do not run.
    f.view.timerChanged = [&](ViewTimer timer, bool on) {
        if (timer == ViewTimer::Timer_PaintLine)
            paintLine.setEnabled(on);
        else if (timer == ViewTimer::Timer_RiskCount)
            riskCount.setEnabled(on);
    };

    record(QStringLiteral("StartGame"), [&] { StartGame(f.g); });
    for (const Click& click : Script) {
        // Runs the ticks due before the click. From the click at 2500 to the one at 4500 the clock
        // moves 2000 ms.
        scheduler.advance(click.atMs - scheduler.nowMs());
        record(QLatin1String(click.releasedName), [&] {
            // Handlers receive only the game context, so the button's name has to be in the state
            // before the call.
            f.state.PressedButton = QLatin1String(click.releasedName);
            click.handler(f.g);
        });
    }
    const bool stopped = scheduler.runUntil([&] { return !f.state.GameRunning; }, 1000);
    if (!stopped)
        broken = QStringLiteral("the game did not stop");
    // Added as a last line whose marker scriptedGame() searches for.
    if (!broken.isEmpty())
        transcript << QStringLiteral("BROKEN ") + broken;
    return transcript;
}

void TestGoldenGame::scriptedGame() {
    const QStringList transcript = play();
    // Comes before the golden file is touched, so a transcript with a broken rule is never stored
    // as the expected one.
    QVERIFY2(transcript.filter("BROKEN").isEmpty(), qPrintable(transcript.filter("BROKEN").join('\n')));
    // The script is meant to reach a margin call and a forced liquidation.
    QVERIFY(transcript.contains("  PromptText PromptText_Res(1)"));
    // contains() matches whole entries, so the two leading spaces added by record() belong to the
    // text.
    QVERIFY(transcript.contains("  PromptText PromptText_Res(2)"));
    // View lines may name the timer too; the second filter keeps the headers with their time, one
    // per tick.
    QCOMPARE(transcript.filter("Timer_PaintLine").filter("t=").size(), 181);

    QFile golden(QStringLiteral(KIVORA_GAME_GOLDEN_FILE));
    // The variable only has to be set, whatever its value. The run then ends as skipped, not
    // passed, because nothing was compared.
    if (qEnvironmentVariableIsSet("KIVORA_REGENERATE_GOLDEN")) {
        QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write((transcript.join('\n') + '\n').toUtf8());
        QSKIP("transcript regenerated");
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), "missing transcript: run with KIVORA_REGENERATE_GOLDEN=1");
    // The stored text ends with a newline; without skipping empty parts, the list would have one
    // entry too many.
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n', Qt::SkipEmptyParts);
    // Stops at the shorter list, so the first differing line is reported by number; the size check
    // afterwards catches missing or extra lines at the end.
    for (qsizetype i = 0; i < std::min(expected.size(), transcript.size()); ++i)
        QVERIFY2(
            transcript[i] == expected[i],
            qPrintable(
                QStringLiteral("line %1: got \"%2\", expected \"%3\"").arg(i + 1).arg(transcript[i], expected[i])));
    QCOMPARE(transcript.size(), expected.size());
}

// No application object is created: the timers run on the virtual scheduler and need no Qt event
// loop.
QTEST_APPLESS_MAIN(TestGoldenGame)
#include "tst_goldengame.moc"
