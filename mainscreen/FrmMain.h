// The trading screen: its controls, its state and its event handlers (the handlers live in mainscreen/).
#pragma once

#include "game/GameContext.h"
#include "mainscreen/FrmMainRankScreen.h"
#include "mainscreen/FrmMainView.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormTimer.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MoviePlayer.h"
#include "platform/PictureBox.h"
#include "ranking/RankPanel.h"
#include "ranking/RankTables.h"

#include <array>
#include <cstdint>

class Program;
class PictureLibrary;

class FrmMain final : public platform::Form {
public:
    using Long = std::int32_t;
    using Integer = std::int16_t;
    using ButtonArray = std::array<Long, 11>;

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

    // ---- Paths of the screen's movie files.
    QString ClickSoundPath;
    QString ClickSound1Path;
    QString ClickSound2Path;
    QString TipSoundPath;
    QString FlashVarsPath;
    QString RankFilePath;

    // ---- Button geometry: slots 0-6 on the form in twips, slot 7 (the top-up button) in the prompt box's pixels.
    ButtonArray ButtonLeft{};
    ButtonArray ButtonTop{};
    ButtonArray ButtonWidth{};
    ButtonArray ButtonHeight{};
    ButtonArray ButtonPressOffset{};

    // ---- Tips.
    bool TipShowing = false;
    bool TipFlashOff = false;
    Integer TipFlashOffTicks = 0;
    Integer TipFrameTicks = 0;
    bool TipIsAuto = false;
    bool AutoTipArmed = false;
    Long AutoTipIdleTicks = 0;

    // ---- Timed prompt, blink, glitter and the prompt animation's restart mark.
    bool PromptWithBGDone = false;
    Integer PromptWithBGTicks = 0;
    bool Winking = false;
    Integer WinkTicks = 0;
    Integer WinkIdleTicks = 0;
    bool GlitterPhase = false;

    // ---- The prompt box's speaking animation: the message showing (0 none, 1-7 timed, 8-13 risk and result),
    // the one the animation last started for, and the shake and flashing counts.
    Integer PromptState = 0;
    Integer PromptStateSeen = 0;
    bool PromptShaking = false;
    Integer PromptShakeTicks = 0;
    bool PromptBlinking = false;
    Integer PromptBlinkTicks = 0;

    // ---- Position in the 23-tick blink of a new rank row.
    Integer RankBlinkTicks = 0;

    // ---- Margin top-up (the counts and the playing flag are in the game state).
    Integer AddBailTotalFrames = 0;
    Integer AddBailFrame = 0;
    QString AddBailMoviePath;
    QString AddBailLittleMoviePath;

    // ---- Screen operations.
    // What a timed prompt does with the two top-up digit pictures.
    enum class DigitImages { Show, Hide, Keep };
    void ExitToFarewell();
    void ShowPromptWithBG(int index, DigitImages digits);
    // The 25 ms animation tick; every statement is guarded on its own.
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

    // Plays a sound movie once from its start.
    void playOnce(platform::MoviePlayer& player, const QString& path);

    const PictureLibrary& pictures() const;
    Program& program() const { return program_; }
    // The two mouse cursors: the form's mouse icon is one of them, and which one tells whether a press is held.
    const platform::PicturePtr& cursorNormal() const { return cursorNormal_; }
    const platform::PicturePtr& cursorPressed() const { return cursorPressed_; }

protected:
    void onLoad() override;
    void onUnload() override;
    void onResize() override;
    void onKeyUp(int keyCode, int shift) override;
    void onMouseDown(const platform::MouseEvent& event) override;
    void onMouseUp(const platform::MouseEvent& event) override;
    void onClick() override;

private:
    // Construction, by area.
    void layOutAccount();
    void layOutPanel();
    void layOutButtons();
    void layOutBoxes();
    void layOutPromptBox();
    void layOutPlayers();
    void wireTimers();
    void wirePressProtocol();
    void wireCursorOnlyControls();
    void wireRankPanel();

    // Load's steps that fill state from the controls.
    void fillButtonGeometry();
    void writeMovieFiles();

    // The press protocol of the picture buttons and of the form itself.
    void pressButton(const platform::MouseEvent& event, const QString& heldName);
    void releaseButton(const platform::MouseEvent& event, const QString& heldName);
    bool armed(const QString& releasedName) const { return state.PressedButton == releasedName; }
    void pressCursorOnly(const platform::MouseEvent& event);
    void releaseCursorOnly(const platform::MouseEvent& event);
    int grayButtonAt(double x, double y) const;
    const platform::Image& tradeButton(int slot) const;
    void waitUntilTipHidden();

    // The tick's steps.
    void tickTradeButtons();
    void tickCursor();
    void tickButtonPositions();
    void tickButtonPictures();
    void tickTopUpMovie();
    void tickIdleTip();
    void tickTradeNoticeColours();
    void tickPromptState();
    void tickPromptAnimation();
    void tickRankRowBlink();

    // The margin top-up's wait and its end.
    void creditTopUp();
    void waitForTopUpMovie();
    void endTopUpMovie();

    void tipTimerTick();
    void promptTimerTick();
    void scrollTextTick();
    void blinkTrigger();
    void winkTick();
    void glitterTick();

    Program& program_;
    platform::PicturePtr cursorNormal_;
    platform::PicturePtr cursorPressed_;
    // Pictures the tick sets on every run, looked up once: the seven main buttons' pairs (coloured, gray) in the
    // order start, stop, exit, buy_add, buy_sub, sale_add, sale_sub, and the used-up top-up button.
    std::array<std::array<platform::PicturePtr, 2>, 7> buttonPictures_;
    platform::PicturePtr addBailGray_;
    // Handlers of this screen waiting inside themselves; the screen is not left meanwhile.
    int waitDepth_ = 0;
    bool startPending_ = false;
};
