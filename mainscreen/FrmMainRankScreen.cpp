// The rank panel's and the game result's operations on FrmMain's controls.
#include "mainscreen/FrmMainRankScreen.h"

#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModRunMain.h"

// Carries out on the form's controls what the rank panel and the end of a game ask for, and keeps
// no state of its own. A result movie is written to a file, played from that path, and later
// stopped and deleted, so the path must be the same throughout. The side serves as index to the
// two boxes and players and to the result pictures. ShowRanks and SwitchHelpRank go back through
// the form to its rank panel.
void FrmMainRankScreen::ShowPanelPictures(int mode) {
    frm_.HelpRankTopBtn_bg.setPicture(frm_.pictures().get(QStringLiteral("HelpRank_title"), mode));
    frm_.HelpRank.setPicture(frm_.pictures().get(QStringLiteral("HelpRank_Res"), mode));
}

void FrmMainRankScreen::SetRankLabelsVisible(bool visible) {
    for (auto* table : {&frm_.RankWinOrder, &frm_.RankWinner, &frm_.RankWinyld, &frm_.RankLoseOrder, &frm_.RankLoser,
                        &frm_.RankLoseyld}) {
        for (auto& label : *table)
            label->setVisible(visible);
    }
}

// The row is used as an index unchecked; the layout fills rows 0 to 4.
void FrmMainRankScreen::SetWinnerLabels(int row, const QString& name, const QString& yieldText) {
    frm_.RankWinner[row].setCaption(name);
    frm_.RankWinyld[row].setCaption(yieldText);
}

void FrmMainRankScreen::SetLoserLabels(int row, const QString& name, const QString& yieldText) {
    frm_.RankLoser[row].setCaption(name);
    frm_.RankLoseyld[row].setCaption(yieldText);
}

void FrmMainRankScreen::SetPressedCursor() {
    frm_.setMouseIcon(frm_.cursorPressed());
}

// Sets the pointer kind as well as the icon, because SetArrowCursor leaves it at Default, where a
// custom icon does not show.
void FrmMainRankScreen::SetCustomCursor() {
    frm_.setMouseIcon(frm_.cursorNormal());
    frm_.setMousePointer(platform::MousePointer::Custom);
}

void FrmMainRankScreen::PlayClickSound() {
    frm_.playOnce(frm_.Swf_Click_Sound1, frm_.ClickSound1Path);
}

void FrmMainRankScreen::SetArrowCursor() {
    frm_.setMousePointer(platform::MousePointer::Default);
}

void FrmMainRankScreen::WriteResultMovie(ranking::RankSide side, const QString& path) {
    ModRunMain::WriteResFile(frm_.program(), side == ranking::WinnersSide ? 110 : 111, QStringLiteral("CUSTOM"), path);
}

void FrmMainRankScreen::PlayResultMovie(ranking::RankSide side, const QString& path) {
    platform::MoviePlayer& player = frm_.Swf_WinLose[side];
    player.setMovie(path);
    // Looping keeps the movie going until StopResultMovie.
    player.setLoop(true);
    player.gotoFrame(0);
    player.play();
}

void FrmMainRankScreen::ShowResultBox(ranking::RankSide side) {
    // The picture goes in first, so the box does not appear with the one from an earlier game.
    frm_.ResultBox[side].setPicture(frm_.pictures().get(QStringLiteral("ResultBox_Res"), side));
    frm_.ResultBox[side].setVisible(true);
}

void FrmMainRankScreen::StopResultMovie(ranking::RankSide side) {
    frm_.Swf_WinLose[side].stop();
}

void FrmMainRankScreen::HideResultBox(ranking::RankSide side) {
    frm_.ResultBox[side].setVisible(false);
}

void FrmMainRankScreen::DeleteResultMovie(const QString& path) {
    ModFileAttrib::DeleteMediaFile(path);
}

void FrmMainRankScreen::ShowRanks() {
    frm_.ShowRanks();
}

void FrmMainRankScreen::SwitchHelpRank(int mode) {
    frm_.SwitchHelpRank(mode);
}
