// The margin top-up: 300,000 yuan once per game, credited while the full-screen top-up movie plays.
#include "assets/pictures/PictureLibrary.h"
#include "game/GameConstants.h"
#include "game/MarkToMarket.h"
#include "game/RiskCheck.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/WindowsColour.h"
#include "platform/Scheduler.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"

namespace {

// How long the wait accepts a movie frame that does not advance. The movie runs at 20 frames a second, so a
// second without a new frame means the player has stalled (or the file is not the movie it should be).
constexpr std::int64_t TopUpStallMs = 1000;

} // namespace

void FrmMain::Img_button_AddBail_Click() {
    if (!armed(QStringLiteral("FrmMain_Img_button_AddBail1")))
        return;
    if (state.AddBailClicks > 0) {
        playOnce(Swf_Click_Sound2, ClickSound2Path);
        // One top-up allowed per game, and how many were asked for.
        lbl_AddBailMaxAmount.setPicture(pictures().get(QStringLiteral("FSA"), 1));
        lbl_AddBail_Button_ClickTime.setPicture(pictures().get(QStringLiteral("FSA"), state.AddBailClicks));
        ShowPromptWithBG(5, DigitImages::Show);
        return;
    }
    if (state.AddBailPlaying)
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    state.AddBailClicks += 1;
    Timer_glittery_button.setEnabled(false);
    Img_button_AddBail.setPicture(addBailGray_);

    const QString& appPath = program_.globals().AppPath;
    AddBailLittleMoviePath = appPath + QStringLiteral("addbail_movice_little.swf");
    ModRunMain::WriteResFile(program_, 106, QStringLiteral("CUSTOM"), AddBailLittleMoviePath);
    AddBailMoviePath = appPath + QStringLiteral("addbail_movice.swf");
    ModRunMain::WriteResFile(program_, 101, QStringLiteral("CUSTOM"), AddBailMoviePath);

    Swf_AddBail_Little.setVisible(true);
    Swf_AddBail_Little.setMovie(AddBailLittleMoviePath);
    Swf_AddBail_Little.setLoop(false);
    Swf_AddBail_Little.gotoFrame(0);
    Swf_AddBail_Little.play();
    Swf_AddBail.setMovie(AddBailMoviePath);
    AddBailTotalFrames = static_cast<Integer>(std::min(Swf_AddBail.totalFrames(), 32767));
    Swf_AddBail.setLoop(false);
    Swf_AddBail.gotoFrame(0);
    Swf_AddBail.play();
    AddBailFrame = 0;
    state.AddBailPlaying = true;

    waitForTopUpMovie();
    for (platform::Label* label : {&Lbl_Fund_Usable, &Lbl_Customer_Rights})
        label->setForeColor(QColor(windowsColour(0x156411)));
    ShowPromptWithBG(4, DigitImages::Hide);
    game::MarkToMarket(context);
    game::RiskCheck(context);
}

// Lets every other event run until the movie is eight frames from its end (the tick copies its frame into
// AddBailFrame), crediting the money 25 frames and turning the two labels red 18 frames before the end. With the
// 46-frame movie: credit at frame 21, red from 28, done at 38.
void FrmMain::waitForTopUpMovie() {
    bool credited = false;
    bool stalled = false;
    Integer seenFrame = AddBailFrame;
    std::int64_t seenAt = scheduler().nowMs();
    ++waitDepth_;
    while (AddBailFrame >= 0 && AddBailFrame < AddBailTotalFrames - 8 && state.GameRunning) {
        if (scheduler().nowMs() - seenAt > TopUpStallMs || !scheduler().doEvents()) {
            stalled = true;
            break;
        }
        if (AddBailFrame != seenFrame) {
            seenFrame = AddBailFrame;
            seenAt = scheduler().nowMs();
        }
        if (AddBailFrame >= AddBailTotalFrames - 25 && !credited) {
            creditTopUp();
            credited = true;
        }
        if (AddBailFrame >= AddBailTotalFrames - 18) {
            Lbl_Fund_Usable.setForeColor(QColor(windowsColour(0x0000FF)));
            Lbl_Customer_Rights.setForeColor(QColor(windowsColour(0x0000FF)));
        }
    }
    --waitDepth_;
    // An accepted top-up is paid even when the movie is too short or stalls; a game that ended meanwhile has
    // already been settled and reset, so nothing is added to the next one.
    if (!credited && state.GameRunning)
        creditTopUp();
    if (stalled && state.AddBailPlaying)
        endTopUpMovie();
}

void FrmMain::creditTopUp() {
    state.AddBailCount += 1;
    state.FundUsable += game::TopUpAmount;
    Lbl_Fund_Usable.setCaption(QString::number(state.FundUsable));
    state.CustomerRights += game::TopUpAmount;
    Lbl_Customer_Rights.setCaption(QString::number(state.CustomerRights));
}
