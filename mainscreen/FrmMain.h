// The trading screen: its controls and their layout, its event procedures, and the behaviours that work on them.
#pragma once

#include "game/GameContext.h"
#include "mainscreen/AssistantBlink.h"
#include "mainscreen/ButtonPress.h"
#include "mainscreen/FrmMainRankScreen.h"
#include "mainscreen/FrmMainView.h"
#include "mainscreen/GrayButtons.h"
#include "mainscreen/Highlights.h"
#include "mainscreen/MarginTopUp.h"
#include "mainscreen/PromptAnimation.h"
#include "mainscreen/PushButtons.h"
#include "mainscreen/TimedPrompt.h"
#include "mainscreen/TipAndTicker.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormTimer.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/MoviePlayer.h"
#include "platform/forms/PictureBox.h"
#include "ranking/RankPanel.h"
#include "ranking/RankTables.h"

class Program;
class PictureLibrary;

class FrmMain final : public platform::Form {
public:
    explicit FrmMain(Program& program);
    ~FrmMain() override;

    // ---- Controls. Declaration order is creation order: containers first, and within one container and layer
    // the later control lies above the earlier one.

    // Clock, price and account labels (form, twips).
    platform::Label Lbl_LeaveTime_mm;
    platform::Label Lbl_LeaveTime_ss;
    platform::Label Lbl_Futures_Price;
    platform::Label Lbl_Buys_Holds;
    platform::Label Lbl_Sells_Holds;
    platform::Label Lbl_Fund_Usable;
    platform::Label Lbl_Customer_Rights;
    platform::Label Lbl_Float_Profit_Loss;
    platform::Label Lbl_Bail;

    // Help and rank panel.
    platform::Image HelpRankTopBtn_bg;
    platform::Image HelpRank;
    platform::ControlArray<platform::Label> RankWinOrder;
    platform::ControlArray<platform::Label> RankWinner;
    platform::ControlArray<platform::Label> RankWinyld;
    platform::ControlArray<platform::Label> RankLoseOrder;
    platform::ControlArray<platform::Label> RankLoser;
    platform::ControlArray<platform::Label> RankLoseyld;
    platform::ControlArray<platform::Image> Img_button_HelpRank;

    // Picture buttons and the window hotspots.
    platform::Image Img_button_start;
    platform::Image Img_button_stop;
    platform::Image Img_button_exit;
    platform::Image Img_button_buy_add;
    platform::Image Img_button_sale_sub;
    platform::Image Img_button_sale_add;
    platform::Image Img_button_buy_sub;
    platform::Image button_WinMin;
    platform::Image button_WinClose;

    // The tip bubble, its close box and the hand that pokes at the start button.
    platform::Image Img_Tip;
    platform::Image Img_Button_CloseTip;
    platform::Image Img_hand;

    // The chart and the risk gauge.
    platform::PictureBox Share_List;
    platform::PictureBox GaugeBoard1;
    platform::Image MP_Disp;

    // The slogan ticker.
    platform::PictureBox Pic_ScrollText;
    platform::Image Img_ScrollText;

    // The prompt box and its contents (pixels of the box).
    platform::PictureBox PromptBox;
    platform::Image Img_PromptBox_Ball;
    platform::Image PromptText;
    platform::Image PromptText_WithBG;
    platform::ControlArray<platform::Image> PAL;
    platform::Label Lbl_Yield;
    platform::Image ForceSubAmount;
    platform::Image Img_button_AddBail;
    platform::Image lbl_AddBail_Button_ClickTime;
    platform::Image lbl_AddBailMaxAmount;
    platform::Image Girl_Eye;
    platform::Image Girl_Mouth;
    platform::MoviePlayer Swf_AddBail_Little;

    // The result boxes, each with its win or lose movie.
    platform::ControlArray<platform::PictureBox> ResultBox;
    platform::ControlArray<platform::MoviePlayer> Swf_WinLose;

    // Trade notices over the account labels, the hidden sound players and the full-screen top-up movie on top.
    platform::ControlArray<platform::MoviePlayer> Swf_Rise;
    platform::MoviePlayer Swf_Click_Sound;
    platform::MoviePlayer Swf_Click_Sound1;
    platform::MoviePlayer Swf_Click_Sound2;
    platform::MoviePlayer Swf_Tip_Sound1;
    platform::MoviePlayer Swf_AddBail;

    // Timers, all disabled at load.
    platform::FormTimer Timer_PaintLine;
    platform::FormTimer Timer_RiskCount;
    platform::FormTimer Timer_button_status;
    platform::FormTimer Timer_ScrollText;
    platform::FormTimer Timer_Tip;
    platform::FormTimer Timer_PromptText_WithBG;
    platform::FormTimer Timer_glittery_button;
    platform::FormTimer Timer_wink;

    // ---- The game and the account, and the screen as the game rules see it.
    game::GameState state;
    FrmMainView view;
    game::GameContext context;

    // ---- The rank tables and the help and rank panel, and the screen as they see it.
    ranking::RankTables ranks;
    FrmMainRankScreen rankScreen;
    ranking::RankPanel rankPanel;

    // ---- Paths of the screen's movie files, written at load.
    QString ClickSoundPath;
    QString ClickSound1Path;
    QString ClickSound2Path;
    QString TipSoundPath;
    QString FlashVarsPath;
    QString RankFilePath;

    // ---- The screen's behaviours, each with its own state and the controls it works on.
    ButtonPress press;
    PushButtons pushButtons;
    GrayButtons grayButtons;
    TipAndTicker tips;
    AssistantBlink blink;
    PromptAnimation prompt;
    TimedPrompt timedPrompt;
    Highlights highlights;
    MarginTopUp topUp;

    void ExitToFarewell();
    // What the close box does: refused with a timed prompt during a game, the farewell between games.
    void CloseOrRefuse();
    // The 25 ms animation tick.
    void AnimationTick();

    // ---- The help and rank panel and the end of a game.
    void SwitchHelpRank(int mode);
    void ShowRanks();
    bool LoadRanks(const QString& path);
    void SetDefaultRanks();
    void ShowGameResult();

    // ---- Click handlers (public so that the hand can run the start button's).
    void Img_button_start_Click();
    void Img_button_stop_Click();
    void Img_button_exit_Click();
    void button_WinClose_Click();
    void button_WinMin_Click();
    void Img_button_AddBail_Click();
    void Img_hand_Click();
    void Img_Button_CloseTip_Click();

    const PictureLibrary& pictures() const;
    Program& program() const { return program_; }

protected:
    void onLoad() override;
    void onUnload() override;
    void onResize() override;
    void onKeyUp(int keyCode, int shift) override;
    void onMouseDown(const platform::MouseEvent& event) override;
    void onMouseUp(const platform::MouseEvent& event) override;
    void onClick() override;
    // The desktop's close request counts as the close box.
    void onCloseRequest() override { CloseOrRefuse(); }

private:
    // Construction, by area.
    void layOutAccount();
    void layOutPanel();
    void layOutButtons();
    void layOutBoxes();
    void layOutPromptBox();
    void layOutPlayers();
    PushButtons::Table pushButtonTable();
    void wireTimers();
    void wireButtons();
    void wireCursorOnlyControls();
    void wireRankPanel();
    void nameForScreenReaders();

    void writeMovieFiles();
    void waitUntilTipHidden();

    Program& program_;
    // Handlers of this screen waiting inside themselves; the screen is not left meanwhile.
    int waitDepth_ = 0;
    bool startPending_ = false;
};
