// The trading screen: creation of its controls and the pictures it shares with its handlers.
#include "mainscreen/FrmMain.h"

#include "assets/pictures/PictureLibrary.h"
#include "game/GameClock.h"
#include "game/RiskCheck.h"
#include "mainscreen/PlayOnce.h"
#include "platform/forms/Runtime.h"
#include "shell/Program.h"

#include <memory>

namespace {

// The elements of one array share a name and a parent and differ only in the index `i`. `first` is
// the lowest index, so the call for `PAL` with 1 and 7 asks for seven images counted from 1, while
// the rank labels start at 0.
template <class T>
platform::ControlArray<T> controlArray(platform::Container& parent, const char* name, int first, int count) {
    // The lambda keeps `name` as a bare pointer, so callers pass string literals, which live as
    // long as the program.
    return platform::ControlArray<T>(
        first, count, [&parent, name](int i) { return std::make_unique<T>(parent, QString::fromLatin1(name), i); });
}

} // namespace

// The `#` turns the member's identifier into the control's name, so the two cannot drift apart;
// renaming a member renames its control.
#define KIVORA_CONTROL(name) name(*this, QStringLiteral(#name))
// The same for a control inside another one. `parent` is itself a member, so it must be declared
// before its child in the class.
#define KIVORA_CHILD(parent, name) name(parent, QStringLiteral(#name))

// Members are built in the order the class declares them, whatever the order of this list. The
// behaviours come after the controls they are handed, `press` before `pushButtons`, which asks it
// for the pressed cursor, and `timedPrompt` before `topUp`. `program_` is declared after them all
// and is still unbound while they are built, so the list uses the parameter `program`, and
// `pushButtonTable()`, called from here, must not touch `program_` or `pictures()`. The sound
// paths passed on are still empty at this point.
FrmMain::FrmMain(Program& program)
    : Form(program.runtime(), QStringLiteral("Kivora")), KIVORA_CONTROL(Lbl_LeaveTime_mm),
      KIVORA_CONTROL(Lbl_LeaveTime_ss), KIVORA_CONTROL(Lbl_Futures_Price), KIVORA_CONTROL(Lbl_Buys_Holds),
      KIVORA_CONTROL(Lbl_Sells_Holds), KIVORA_CONTROL(Lbl_Fund_Usable), KIVORA_CONTROL(Lbl_Customer_Rights),
      KIVORA_CONTROL(Lbl_Float_Profit_Loss), KIVORA_CONTROL(Lbl_Bail), KIVORA_CONTROL(HelpRankTopBtn_bg),
      KIVORA_CONTROL(HelpRank), RankWinOrder(controlArray<platform::Label>(*this, "RankWinOrder", 0, 5)),
      RankWinner(controlArray<platform::Label>(*this, "RankWinner", 0, 5)),
      RankWinyld(controlArray<platform::Label>(*this, "RankWinyld", 0, 5)),
      RankLoseOrder(controlArray<platform::Label>(*this, "RankLoseOrder", 0, 5)),
      RankLoser(controlArray<platform::Label>(*this, "RankLoser", 0, 5)),
      RankLoseyld(controlArray<platform::Label>(*this, "RankLoseyld", 0, 5)),
      Img_button_HelpRank(controlArray<platform::Image>(*this, "Img_button_HelpRank", 0, 2)),
      KIVORA_CONTROL(Img_button_start), KIVORA_CONTROL(Img_button_stop), KIVORA_CONTROL(Img_button_exit),
      KIVORA_CONTROL(Img_button_buy_add), KIVORA_CONTROL(Img_button_sale_sub), KIVORA_CONTROL(Img_button_sale_add),
      KIVORA_CONTROL(Img_button_buy_sub), KIVORA_CONTROL(button_WinMin), KIVORA_CONTROL(button_WinClose),
      KIVORA_CONTROL(Img_Tip), KIVORA_CONTROL(Img_Button_CloseTip), KIVORA_CONTROL(Img_hand),
      KIVORA_CONTROL(Share_List), KIVORA_CONTROL(GaugeBoard1), KIVORA_CHILD(GaugeBoard1, MP_Disp),
      KIVORA_CONTROL(Pic_ScrollText), KIVORA_CHILD(Pic_ScrollText, Img_ScrollText), KIVORA_CONTROL(PromptBox),
      KIVORA_CHILD(PromptBox, Img_PromptBox_Ball), KIVORA_CHILD(PromptBox, PromptText),
      KIVORA_CHILD(PromptBox, PromptText_WithBG), PAL(controlArray<platform::Image>(PromptBox, "PAL", 1, 7)),
      KIVORA_CHILD(PromptBox, Lbl_Yield), KIVORA_CHILD(PromptBox, ForceSubAmount),
      KIVORA_CHILD(PromptBox, Img_button_AddBail), KIVORA_CHILD(PromptBox, lbl_AddBail_Button_ClickTime),
      KIVORA_CHILD(PromptBox, lbl_AddBailMaxAmount), KIVORA_CHILD(PromptBox, Girl_Eye),
      KIVORA_CHILD(PromptBox, Girl_Mouth), KIVORA_CHILD(PromptBox, Swf_AddBail_Little),
      ResultBox(controlArray<platform::PictureBox>(*this, "ResultBox", 0, 2)),
      Swf_WinLose(0, 2,
                  [this](int k) {
                      // Each movie has its own parent, box `k` for movie `k`, which `controlArray`
                      // with its single parent cannot express.
                      return std::make_unique<platform::MoviePlayer>(ResultBox[k], QStringLiteral("Swf_WinLose"), k);
                  }),
      Swf_Rise(controlArray<platform::MoviePlayer>(*this, "Swf_Rise", 0, 4)), KIVORA_CONTROL(Swf_Click_Sound),
      KIVORA_CONTROL(Swf_Click_Sound1), KIVORA_CONTROL(Swf_Click_Sound2), KIVORA_CONTROL(Swf_Tip_Sound1),
      KIVORA_CONTROL(Swf_AddBail), Timer_PaintLine(*this, 1000), Timer_RiskCount(*this, 3500),
      Timer_button_status(*this, 25), Timer_ScrollText(*this, 25), Timer_Tip(*this, 200),
      Timer_PromptText_WithBG(*this, 100), Timer_glittery_button(*this, 130), Timer_wink(*this, 100),
      view(*this), context{state, view, program.runtime().random}, rankScreen(*this), rankPanel(rankScreen),
      press(*this, state, program.pictures().get(QStringLiteral("Img_cursor")),
            program.pictures().get(QStringLiteral("Img_cursor_click"))),
      pushButtons(pushButtonTable(), *this, state, program.pictures(), press.pressedCursor()),
      grayButtons(pushButtons, press, state),
      tips({Img_Tip, Img_Button_CloseTip, Img_hand, Pic_ScrollText, Img_ScrollText, Swf_Tip_Sound1}, state,
           program.pictures(), TipSoundPath),
      blink(PromptBox, Girl_Eye, Timer_wink, program.runtime().random),
      prompt({PromptBox, Img_PromptBox_Ball, PromptText, PromptText_WithBG, PAL, Lbl_Yield, ForceSubAmount,
              Img_button_AddBail, lbl_AddBail_Button_ClickTime, lbl_AddBailMaxAmount, Girl_Mouth},
             state, program.pictures()),
      timedPrompt({PromptBox, PromptText_WithBG, lbl_AddBailMaxAmount, lbl_AddBail_Button_ClickTime}, context, prompt,
                  program.pictures()),
      highlights({Lbl_Buys_Holds, Lbl_Sells_Holds, Lbl_Fund_Usable, Lbl_Bail, RankWinOrder, RankWinner, RankWinyld,
                  RankLoseOrder, RankLoser, RankLoseyld},
                 state, ranks),
      topUp({Img_button_AddBail, lbl_AddBailMaxAmount, lbl_AddBail_Button_ClickTime, Swf_AddBail_Little, Swf_AddBail,
             Lbl_Fund_Usable, Lbl_Customer_Rights, Timer_glittery_button, Swf_Click_Sound1, Swf_Click_Sound2},
            program, context, timedPrompt, ClickSound1Path, ClickSound2Path),
      program_(program) {
    // From here on every member exists, `program_` included, so the helpers below may use
    // `pictures()`.
    setBackColor(Qt::white);
    setPicture(screenPicture(QStringLiteral("FrmMain_Background")));
    layOutAccount();
    layOutPanel();
    layOutButtons();
    layOutBoxes();
    layOutPromptBox();
    layOutPlayers();
    wireTimers();
    wireButtons();
    wireCursorOnlyControls();
    wireRankPanel();
    nameForScreenReaders();
    // The two callbacks are joined up here because `tips` and `timedPrompt` are built after
    // `grayButtons`, whose constructor is not given them.
    grayButtons.onNotStarted = [this] { tips.showNotStartedTip(); };
    // The parameter `prompt` is the number of the prompt to show and hides the member of the same
    // name inside this lambda.
    grayButtons.onRefused = [this](int prompt) {
        // The path is read when the refusal happens, not when the callback is set, so it has the
        // value written at load.
        playOnce(Swf_Click_Sound2, ClickSound2Path);
        timedPrompt.show(prompt, TimedPrompt::DigitImages::Hide);
    };
}

#undef KIVORA_CONTROL
#undef KIVORA_CHILD

// Members go in reverse order of declaration: the behaviours first, then the timers and controls
// they refer to.
FrmMain::~FrmMain() = default;

// Usable only once `program_` is bound, which means from the constructor's body onwards.
const PictureLibrary& FrmMain::pictures() const {
    return program_.pictures();
}

// The timers of the screen, each with its handler; Load and the game enable them.
void FrmMain::wireTimers() {
    // The game's rules get only `context`, through which they reach the state, the screen's view
    // and the random source; they never see the form itself.
    Timer_PaintLine.setHandler([this] { game::Timer_PaintLine(context); });
    Timer_RiskCount.setHandler([this] { game::RiskCheck(context); });
    Timer_button_status.setHandler([this] { AnimationTick(); });
    // The ticker's timer also lets the assistant blink.
    Timer_ScrollText.setHandler([this] {
        // Both steps share one 25 ms interval, about 40 calls a second. Changing it alters the
        // ticker's pace and how often a blink may start, and while this timer is off no blink is
        // triggered from here.
        tips.scrollTick();
        blink.trigger();
    });
    Timer_Tip.setHandler([this] { tips.tipTick(); });
    Timer_PromptText_WithBG.setHandler([this] { timedPrompt.tick(); });
    // `topUp` was also handed this timer when it was built, as `blink` was handed `Timer_wink`;
    // the form adds only the handler.
    Timer_glittery_button.setHandler([this] { topUp.glitterTick(); });
    Timer_wink.setHandler([this] { blink.winkTick(); });
}
