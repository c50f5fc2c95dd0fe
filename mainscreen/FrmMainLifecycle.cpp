// The trading screen's Load, Resize and Unload, and the way out to the farewell screen.
#include "game/GameClock.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/WindowsColour.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModRunMain.h"
#include "shell/ModSetDisp.h"
#include "shell/Program.h"

#include <utility>

namespace {

// The screen's sound and text movies: resource id and file name in the application folder.
struct ScreenMovie {
    int resId;
    const char* fileName;
    QString FrmMain::*path;
};

// One table serves both ends of the screen's life: writeMovieFiles writes each entry and onUnload
// deletes it, so a movie added here is also cleaned up. The member pointer names the path field
// the entry fills.
const ScreenMovie screenMovies[] = {
    {102, "Button_Sound.swf", &FrmMain::ClickSoundPath},   {103, "Button_Sound1.swf", &FrmMain::ClickSound1Path},
    {104, "Button_Sound2.swf", &FrmMain::ClickSound2Path}, {107, "Tip_Sound1.swf", &FrmMain::TipSoundPath},
    {112, "FlashVars.swf", &FrmMain::FlashVarsPath},
};

} // namespace

void FrmMain::onLoad() {
    program_.globals().MainShown = true;
    setMouseIcon(press.normalCursor());
    setMousePointer(platform::MousePointer::Custom);
    pushButtons.rememberPlaces();
    prompt.rememberRestPlaces();
    Share_List.move(1710, 2985);
    for (platform::PictureBox* box : {&PromptBox, &ResultBox[0], &ResultBox[1]})
        box->move(750, 7380);
    rankPanel.setTablesAreTemporary(program_.files().rankFileIsTemporary);
    SwitchHelpRank(0);
    // RankFilePath is the path ShowGameResult hands on at the end of a game. The tables are read
    // from rankFileToRead(), which is asked for separately, so don't assume the two are the same
    // file.
    RankFilePath = program_.files().rankFile;
    // A failed load falls back to the default tables, so ShowRanks below has rows to show either
    // way.
    if (!LoadRanks(program_.files().rankFileToRead()))
        SetDefaultRanks();
    // Kind 0 means no row is marked: Highlights::tickRankRow then keeps the rows in their normal
    // colours.
    ranks.RankHighlightKind = 0;
    ranks.RankHighlightRow = 0;
    ShowRanks();
    // This fills the sound paths that playOnce is given later, so it runs before the timers are
    // enabled.
    writeMovieFiles();
    Share_List.setDrawWidth(2);
    tips.restartTicker();
    Timer_ScrollText.setEnabled(true);
    Lbl_Futures_Price.setCaption(QStringLiteral("5000"));
    game::ShowLeaveTime(view, game::GameSeconds);
    game::ResetAccount(context);
    for (platform::Label* label :
         {&Lbl_Buys_Holds, &Lbl_Sells_Holds, &Lbl_Fund_Usable, &Lbl_Customer_Rights, &Lbl_Float_Profit_Loss, &Lbl_Bail})
        label->setForeColor(QColor(windowsColour(AccountNormal)));
    game::SetButtonsForPhase(view, game::IdlePhase);
    Timer_button_status.setEnabled(true);
    Timer_PromptText_WithBG.setEnabled(true);
    Timer_Tip.setEnabled(true);
    tips.armIdleTip();
    tips.prepareIdleTip();
}

// Stores each path in its field, then writes the resource to it: resource 107 goes to AppPath plus
// "Tip_Sound1.swf", kept in TipSoundPath. The two parts are joined without a separator, so AppPath
// must already end in one.
void FrmMain::writeMovieFiles() {
    for (const ScreenMovie& movie : screenMovies) {
        this->*movie.path = program_.globals().AppPath + QString::fromLatin1(movie.fileName);
        ModRunMain::WriteResFile(program_, movie.resId, QStringLiteral("CUSTOM"), this->*movie.path);
    }
}

// The large top-up movie is sized in twips to the whole screen; the small one fills the inside of
// PromptBox, in that box's own scale, which layOutBoxes sets to pixels.
void FrmMain::onResize() {
    Swf_AddBail.move(0, 0, ModSetDisp::ScreenWidthTwips(program_), ModSetDisp::ScreenHeightTwips(program_));
    Swf_AddBail_Little.move(0, 0, PromptBox.scaleWidth(), PromptBox.scaleHeight());
}

void FrmMain::onUnload() {
    for (const ScreenMovie& movie : screenMovies) {
        // A path is still empty if writeMovieFiles has not run; there is then no file to delete.
        if (!(this->*movie.path).isEmpty())
            ModFileAttrib::DeleteMediaFile(this->*movie.path);
    }
    program_.globals().MainShown = false;
    program_.formUnloaded(*this);
}

bool FrmMain::waiting() const {
    return waitDepth_ > 0 || topUp.waiting();
}

// Carries out a leave that was put off while a handler waited. Returns true only when the form is
// no longer loaded afterwards, so a caller can tell that the screen is gone. A close that leaves
// the form loaded gives false.
bool FrmMain::takeLeaveAfterWait() {
    if (waiting())
        return false;
    // The request is cleared before it is acted on, so it runs once even if the leave comes back
    // through here.
    switch (std::exchange(leaveAfterWait_, LeaveAfterWait::None)) {
    case LeaveAfterWait::None:
        return false;
    case LeaveAfterWait::Close:
        CloseOrRefuse();
        break;
    case LeaveAfterWait::Exit:
        ExitToFarewell();
        break;
    }
    return !loaded();
}

void FrmMain::ExitToFarewell() {
    // A handler of this screen that waits inside (the start button, the top-up) still needs the screen: the way out
    // is taken when it is done.
    if (waiting()) {
        // There is one slot for a postponed leave, so this replaces a pending Close.
        // takeLeaveAfterWait calls this method again once waiting() is false, and it then runs to
        // the end.
        leaveAfterWait_ = LeaveAfterWait::Exit;
        return;
    }
    // The timers stop first, so their ticks don't go on working on a screen that is being left.
    for (platform::FormTimer* timer : {&Timer_PaintLine, &Timer_button_status, &Timer_ScrollText, &Timer_RiskCount,
                                       &Timer_glittery_button, &Timer_PromptText_WithBG, &Timer_Tip, &Timer_wink})
        timer->setEnabled(false);
    program_.show(Screen::Bye);
    unload();
}
