// Risk check cases: result so far, calm, warning, margin call, forced liquidation; and the liquidation order.
#include "game/RiskCheck.h"

#include "game/FormatYield.h"
#include "game/GameResult.h"
#include "game/MarkToMarket.h"
#include "game/Orders.h"

namespace game {
namespace {

// PromptText_Res pictures.
enum PromptPicture {
    // The values are passed to the view as picture indexes, so they must follow the order of the
    // PromptText_Res pictures.
    WarningPrompt = 0,
    MarginCallPrompt = 1,
    LiquidationPrompt = 2,
    ProfitPrompt = 3,
    LossPrompt = 4,
    EvenPrompt = 5
};

void ShowPromptPicture(TradingView& view, int picture) {
    // Hidden first, so that the prompt animation sees a new message even when the picture is the same.
    view.setVisible(ViewControl::PromptText, false);
    view.setPromptTextPicture(picture);
    view.setVisible(ViewControl::PromptText, true);
}

// Button and glitter timer are switched off together, so the timer does not keep running for a
// hidden button.
void HideTopUpOffer(TradingView& view) {
    view.setVisible(ViewControl::Img_button_AddBail, false);
    view.setTimerEnabled(ViewTimer::Timer_glittery_button, false);
}

// The margin-call and liquidation prompts take the box from a timed prompt, which still runs out as usual.
void HideTimedPrompt(TradingView& view) {
    if (!view.isVisible(ViewControl::PromptText_WithBG))
        return;
    view.setVisible(ViewControl::lbl_AddBailMaxAmount, false);
    view.setVisible(ViewControl::lbl_AddBail_Button_ClickTime, false);
    view.setVisible(ViewControl::PromptText_WithBG, false);
}

// Reached only with no lots held, when Bail and floating profit are both 0 and FundUsable alone is
// the whole equity.
void ShowResultSoFar(GameContext& g) {
    GameState& s = g.state;
    TradingView& view = g.view;
    view.setVisible(ViewControl::PromptText, false);
    s.GameProfit = GameProfit(s.FundUsable, s.AddBailCount);
    s.ProfitDigits = ProfitDigitsOf(s.GameProfit);
    view.setCaption(ViewLabel::Lbl_Yield, FormatYield(GameYield(s.GameProfit, s.AddBailCount)));

    if (s.GameProfit != 0) {
        view.setPromptTextPicture(s.GameProfit > 0 ? ProfitPrompt : LossPrompt);
        // Leading zeros are loaded but stay hidden: for 0012500 positions 1 and 2 are invisible
        // and 3 to 7 show 12500. The zeros after the first nonzero digit stay visible. The digits
        // carry no sign, so the picture chosen above tells profit from loss.
        bool significant = false;
        for (int i = 1; i <= ProfitDigitCount; ++i) {
            const QChar digit = s.ProfitDigits.at(i - 1);
            significant = significant || digit != u'0';
            view.setPAL(i, digit.digitValue());
            view.setPALVisible(i, significant);
        }
        view.setVisible(ViewControl::Lbl_Yield, true);
    } else {
        view.setPromptTextPicture(EvenPrompt);
        for (int i = 1; i <= ProfitDigitCount; ++i) {
            view.setPAL(i, 0);
            view.setPALVisible(i, false);
        }
        view.setVisible(ViewControl::Lbl_Yield, false);
    }
    view.setVisible(ViewControl::PromptText, true);
    view.setVisible(ViewControl::PromptBox, true);
    HideTopUpOffer(view);
    view.setVisible(ViewControl::ForceSubAmount, false);
}

void ShowCalm(GameContext& g) {
    g.view.setVisible(ViewControl::PromptText, false);
    HideTopUpOffer(g.view);
    g.view.setVisible(ViewControl::ForceSubAmount, false);
    // The timed prompt uses the same box, so the box stays open while one is pending.
    if (g.view.promptWithBGDone())
        g.view.setVisible(ViewControl::PromptBox, false);
}

void ShowWarning(GameContext& g) {
    ShowPromptPicture(g.view, WarningPrompt);
    HideTopUpOffer(g.view);
    g.view.setVisible(ViewControl::ForceSubAmount, false);
    g.view.setVisible(ViewControl::PromptBox, true);
}

void ShowMarginCall(GameContext& g) {
    TradingView& view = g.view;
    HideTimedPrompt(view);
    ShowPromptPicture(view, MarginCallPrompt);
    // One top-up a game: once requested, or while its movie plays, the button stays gray and still.
    if (g.state.AddBailClicks > 0 || g.state.AddBailPlaying) {
        view.setTimerEnabled(ViewTimer::Timer_glittery_button, false);
        view.setAddBailGray();
    } else {
        view.setTimerEnabled(ViewTimer::Timer_glittery_button, true);
    }
    view.setVisible(ViewControl::Img_button_AddBail, true);
    view.setVisible(ViewControl::ForceSubAmount, false);
    view.setVisible(ViewControl::PromptBox, true);
}

void ShowForcedLiquidation(GameContext& g) {
    TradingView& view = g.view;
    HideTimedPrompt(view);
    ShowPromptPicture(view, LiquidationPrompt);
    HideTopUpOffer(view);
    // Closing changes funds, margin, holdings and RiskRate, which is why RiskCheck draws the gauge
    // again afterwards.
    const std::int16_t closed = ForcedLiquidation(g);
    g.state.ForcedCloseCount = closed;
    view.setForceSubAmount(closed);
    view.setVisible(ViewControl::ForceSubAmount, true);
    view.setVisible(ViewControl::PromptBox, true);
}

} // namespace

// Works on RiskRate as the last MarkToMarket left it and does not recompute it, so the account
// must be revalued before this is called.
void RiskCheck(GameContext& g) {
    GameState& s = g.state;
    // Also caps RiskRate in the state, so the bands below see at most the liquidation level.
    ShowRiskGauge(g, s.RiskRate);
    // Digits and yield are hidden up front because only the result branch shows them again; the
    // other branches need not clear them.
    for (int i = 1; i <= ProfitDigitCount; ++i)
        g.view.setPALVisible(i, false);
    g.view.setVisible(ViewControl::Lbl_Yield, false);

    const double r = s.RiskRate;
    // A ratio of 0 also occurs before the first trade. The closed flags tell the two apart, so an
    // untouched account gets the calm case instead of a result.
    const bool flatAfterClosing = (s.HasClosedShort || s.HasClosedLong) && s.BuysHolds == 0 && s.SellsHolds == 0;
    // The exact comparison works because RiskRatio returns a literal 0 when no margin is held.
    // This test must come before the calm band, which also includes 0.
    if (r == 0 && flatAfterClosing)
        ShowResultSoFar(g);
    else if (r >= 0 && r < WarningRiskRate)
        ShowCalm(g);
    else if (r >= WarningRiskRate && r <= MarginCallRiskRate)
        ShowWarning(g);
    else if (r > MarginCallRiskRate && r < LiquidationRiskRate)
        ShowMarginCall(g);
    else if (r >= LiquidationRiskRate)
        ShowForcedLiquidation(g);

    // After a liquidation the ratio has dropped, so the first gauge picture is out of date.
    ShowRiskGauge(g, s.RiskRate);
}

std::int16_t ForcedLiquidation(GameContext& g) {
    GameState& s = g.state;
    std::int16_t count = 0;
    // The order is the loop condition: CloseLong returns false once no long lot is left, and only
    // then are short lots touched. CloseLong ends in MarkToMarket, which can lead back here while
    // the ratio is at the liquidation level; the nesting ends because each level first removes a
    // lot, and without margin the ratio is 0.
    while (CloseLong(g, 1)) {
        s.HasClosedLong = true;
        MarkToMarket(g);
        ++count;
        // Closing moves a lot's floating result into cash, so equity stays the same while margin
        // falls. With equity 360000 and two lots opened at 5000 the ratio is 450000 / 360000 =
        // 1.25; closing one gives 0.625 and stops. A ratio of exactly 1.0 goes on closing.
        if (s.RiskRate < MarginCallRiskRate)
            return count;
    }
    while (CloseShort(g, 1)) {
        s.HasClosedShort = true;
        MarkToMarket(g);
        ++count;
        if (s.RiskRate < MarginCallRiskRate)
            return count;
    }
    return count;
}

} // namespace game
