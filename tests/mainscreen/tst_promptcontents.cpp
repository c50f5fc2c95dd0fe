// A timed prompt shows only its own contents: whatever the message before it put into the box (digits, yield,
// forced-close count, the top-up button, a refusal's digits) is covered or hidden while it is up. Compared pixel
// for pixel with the same prompt shown in an empty box.
#include "MainScreenHarness.h"
#include "assets/pictures/PictureLibrary.h"
#include "game/RiskCheck.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/ScaledPictures.h"

#include <QPainter>
#include <QTest>

namespace {

enum Message { Warning, MarginCall, MarginCallUsed, ForcedClose, Profit, Loss, Even, TopUpRefused, MessageCount };
const char* const messageNames[] = {"warning",      "margin call",   "margin call, top-up used",
                                    "forced close", "profit so far", "loss so far",
                                    "neither",      "top-up refused"};

// Puts `message` into the box the way the game does: the risk check for the standing messages, the top-up's
// refusal for the timed one.
void show(FrmMain& f, Message message) {
    game::GameState& s = f.state;
    const auto riskCheck = [&](double rate) {
        s.RiskRate = rate;
        game::RiskCheck(f.context);
    };
    switch (message) {
    case Warning:
        return riskCheck(0.7);
    case MarginCall:
        return riskCheck(1.1);
    case MarginCallUsed:
        s.AddBailClicks = 1;
        return riskCheck(1.1);
    case ForcedClose:
        riskCheck(1.2);
        s.ForcedCloseCount = 1;
        return;
    case Profit:
    case Loss:
    case Even:
        s.FundUsable = 1000000 + (message == Profit ? 47100 : message == Loss ? -22800 : 0);
        s.HasClosedLong = true;
        return riskCheck(0);
    case TopUpRefused:
        s.AddBailClicks = 1;
        f.lbl_AddBailMaxAmount.setPicture(f.pictures().get(QStringLiteral("FSA"), 1));
        f.lbl_AddBail_Button_ClickTime.setPicture(f.pictures().get(QStringLiteral("FSA"), 1));
        f.timedPrompt.show(5, TimedPrompt::DigitImages::Show);
        return;
    case MessageCount:
        break;
    }
}

// The digit pictures a timed prompt leaves or sets, as its caller does.
TimedPrompt::DigitImages digitsOf(int prompt) {
    return prompt == 5 ? TimedPrompt::DigitImages::Show : TimedPrompt::DigitImages::Hide;
}

// The prompt box as the screen shows it, after `message` (none for -1) and then timed prompt `prompt`.
QImage boxAfter(int message, int prompt) {
    MainScreenHarness h;
    FrmMain& f = *h.frm;
    h.startGame();
    if (message >= 0)
        show(f, Message(message));
    h.ticks(4);
    if (prompt == 5) {
        f.state.AddBailClicks = 1;
        f.lbl_AddBailMaxAmount.setPicture(f.pictures().get(QStringLiteral("FSA"), 1));
        f.lbl_AddBail_Button_ClickTime.setPicture(f.pictures().get(QStringLiteral("FSA"), 1));
    }
    if (prompt == 6)
        f.CloseOrRefuse(); // the close box during a game
    else
        f.timedPrompt.show(prompt, digitsOf(prompt));
    h.scheduler.advance(2000); // past the prompt's shake and flashing, before it runs out
    QImage screen(platform::Form::DesignWidth, platform::Form::DesignHeight, QImage::Format_RGB32);
    QPainter painter(&screen);
    platform::ScaledPictures pictures;
    platform::Canvas canvas(painter, {}, pictures, screen.rect());
    f.paint(canvas);
    return screen.copy(f.PromptBox.designRect().toRect());
}

} // namespace

class TestPromptContents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyTheTimedPromptShows_data() {
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("prompt");
        for (int m = 0; m < MessageCount; ++m) {
            for (int p = 0; p <= 6; ++p)
                QTest::addRow("%s, then prompt %d", messageNames[m], p) << m << p;
        }
    }
    // Profit digits and yield, the top-up button and a forced-close count used to show through the refusals.
    void onlyTheTimedPromptShows() {
        QFETCH(int, message);
        QFETCH(int, prompt);
        const QImage shown = boxAfter(message, prompt);
        const QImage alone = boxAfter(-1, prompt);
        if (shown != alone) {
            shown.save(QStringLiteral("prompt-contents-shown.png"));
            alone.save(QStringLiteral("prompt-contents-alone.png"));
        }
        QVERIFY2(shown == alone, "something of the earlier message shows (saved prompt-contents-*.png)");
    }
};

QTEST_MAIN(TestPromptContents)
#include "tst_promptcontents.moc"
