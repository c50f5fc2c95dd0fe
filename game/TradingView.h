// What the game rules show and ask of the trading screen, one primitive call per control operation.
#pragma once

#include <QString>

#include <cstdint>

namespace game {

// A Windows colour value, &H00BBGGRR.
using WinColor = std::uint32_t;

enum class ViewLabel {
    Lbl_Buys_Holds,
    Lbl_Sells_Holds,
    Lbl_Fund_Usable,
    Lbl_Customer_Rights,
    Lbl_Float_Profit_Loss,
    Lbl_Bail,
    Lbl_Futures_Price,
    Lbl_LeaveTime_mm,
    Lbl_LeaveTime_ss,
    Lbl_Yield,
};

// Controls whose visibility the rules change or read.
enum class ViewControl {
    Share_List,
    PromptBox,
    PromptText,
    PromptText_WithBG,
    lbl_AddBailMaxAmount,
    lbl_AddBail_Button_ClickTime,
    Img_button_AddBail,
    ForceSubAmount,
    Lbl_Yield,
};

enum class ViewButton {
    Img_button_start,
    Img_button_stop,
    Img_button_exit,
    Img_button_buy_add,
    Img_button_sale_add,
    Img_button_sale_sub,
    Img_button_buy_sub,
};

enum class ViewTimer {
    Timer_PaintLine,
    Timer_RiskCount,
    Timer_glittery_button,
};

enum class OrderKind { OpenLong, OpenShort, CloseLong, CloseShort };

class TradingView {
public:
    virtual ~TradingView() = default;

    virtual void setCaption(ViewLabel label, const QString& text) = 0;
    virtual void setVisible(ViewControl control, bool visible) = 0;
    virtual bool isVisible(ViewControl control) const = 0;
    virtual void setEnabled(ViewButton button, bool enabled) = 0;
    virtual void setTimerEnabled(ViewTimer timer, bool enabled) = 0;

    // Share_List, in its pixels: Cls, a line, and the marker of an order at the chart point (x, y).
    virtual void clearChart() = 0;
    virtual void drawChartLine(int x1, int y1, int x2, int y2, int width, WinColor color) = 0;
    virtual void markChart(OrderKind kind, int x, int y) = 0;

    // Pictures from the library: MP_Disp shows MP(index), PromptText shows PromptText_Res(index).
    virtual void showGauge(int index) = 0;
    virtual void setPromptTextPicture(int index) = 0;
    // PAL(position), position 1 to 7, shows FSA(digit).
    virtual void setPAL(int position, int digit) = 0;
    virtual void setPALVisible(int position, bool visible) = 0;
    // ForceSubAmount shows the whole count, in as many FSA digits as it has.
    virtual void setForceSubAmount(int count) = 0;
    // Img_button_AddBail shows AddBail_gray.
    virtual void setAddBailGray() = 0;

    // Swf_Rise(index), index 0 to 3: Movie = FlashVarsPath & query, then Loop = False and Play.
    virtual void setRiseVisible(int index, bool visible) = 0;
    virtual void loadRiseMovie(int index, const QString& query) = 0;
    virtual void playRiseMovie(int index) = 0;
    // Swf_Click_Sound plays ClickSoundPath once.
    virtual void playClickSound() = 0;

    // The timed prompt, owned by the prompt code: True while none is pending; its tick count.
    virtual bool promptWithBGDone() const = 0;
    virtual void setPromptWithBGTicks(int ticks) = 0;

    // Procedures of the result and the rank panel.
    virtual void ShowGameResult() = 0;
    virtual void SwitchHelpRank(int mode) = 0;
    virtual void ShowRanks() = 0;
    // RankHighlightKind = 0 and RankHighlightRow = 0.
    virtual void resetRankHighlight() = 0;
};

} // namespace game
