// The rank panel's and the game result's operations on FrmMain's controls.
#include "mainscreen/FrmMainRankScreen.h"

#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/PlayOnce.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModRunMain.h"

// The mode is the picture index for both the title strip and the page, so the two change together:
// 0 is the help, 1 the rank tables.
void FrmMainRankScreen::showPanelPictures(int mode) {
    frm_.HelpRankTopBtn_bg.setPicture(frm_.pictures().get(QStringLiteral("HelpRank_title"), mode));
    frm_.HelpRank.setPicture(frm_.pictures().get(QStringLiteral("HelpRank_Res"), mode));
}

void FrmMainRankScreen::setRankLabelsVisible(bool visible) {
    for (auto* table : {&frm_.RankWinOrder, &frm_.RankWinner, &frm_.RankWinyld, &frm_.RankLoseOrder, &frm_.RankLoser,
                        &frm_.RankLoseyld}) {
        for (auto& label : *table)
            label->setVisible(visible);
    }
}

namespace {

// A name cut in the table shows whole in the tip of its row.
void showRow(platform::Label& order, platform::Label& name, platform::Label& yield, const QString& nameText,
             const QString& yieldText) {
    // The caption must be set before captionCut() is asked, or the answer would be about the
    // previous name.
    name.setCaption(nameText);
    yield.setCaption(yieldText);
    // A name that fits gives an empty tip, which also clears the tip a longer name left on this
    // row.
    const QString tip = name.captionCut() ? nameText : QString();
    for (platform::Label* label : {&order, &name, &yield})
        label->toolTip = tip;
}

} // namespace

void FrmMainRankScreen::setHelpNoteVisible(bool visible) {
    frm_.Lbl_HelpNote.setVisible(visible);
}

// Rows count from 0: row 0 is the line whose order label reads "1.".
void FrmMainRankScreen::setWinnerLabels(int row, const QString& name, const QString& yieldText) {
    showRow(frm_.RankWinOrder[row], frm_.RankWinner[row], frm_.RankWinyld[row], name, yieldText);
}

void FrmMainRankScreen::setLoserLabels(int row, const QString& name, const QString& yieldText) {
    showRow(frm_.RankLoseOrder[row], frm_.RankLoser[row], frm_.RankLoseyld[row], name, yieldText);
}

// Changes the icon only. After setArrowCursor has set the pointer to Default, setCustomCursor is
// what brings the screen's own cursor back, as it sets both icon and pointer.
void FrmMainRankScreen::setPressedCursor() {
    frm_.setMouseIcon(frm_.press.pressedCursor());
}

void FrmMainRankScreen::setCustomCursor() {
    frm_.setMouseIcon(frm_.press.normalCursor());
    frm_.setMousePointer(platform::MousePointer::Custom);
}

void FrmMainRankScreen::playClickSound() {
    playOnce(frm_.Swf_Click_Sound1, frm_.ClickSound1Path);
}

void FrmMainRankScreen::setArrowCursor() {
    frm_.setMousePointer(platform::MousePointer::Default);
}

// Writes the side's movie resource, 110 for the winners and 111 otherwise, to the given path. It
// has to come before playResultMovie, which loads the movie from that file.
void FrmMainRankScreen::writeResultMovie(ranking::RankSide side, const QString& path) {
    ModRunMain::WriteResFile(frm_.program(), side == ranking::WinnersSide ? 110 : 111, QStringLiteral("CUSTOM"), path);
}

// The side is the index of the player and, in showResultBox, of the box and its picture, so it
// must be 0 or 1. The movie starts at frame 0 and loops until stopResultMovie.
void FrmMainRankScreen::playResultMovie(ranking::RankSide side, const QString& path) {
    platform::MoviePlayer& player = frm_.Swf_WinLose[side];
    player.setMovie(path);
    player.setLoop(true);
    player.gotoFrame(0);
    player.play();
}

void FrmMainRankScreen::showResultBox(ranking::RankSide side) {
    // The picture is set while the box is still hidden, so the box does not first appear with an
    // older one.
    frm_.ResultBox[side].setPicture(frm_.pictures().get(QStringLiteral("ResultBox_Res"), side));
    frm_.ResultBox[side].setVisible(true);
}

void FrmMainRankScreen::stopResultMovie(ranking::RankSide side) {
    frm_.Swf_WinLose[side].stop();
}

void FrmMainRankScreen::hideResultBox(ranking::RankSide side) {
    frm_.ResultBox[side].setVisible(false);
}

void FrmMainRankScreen::deleteResultMovie(const QString& path) {
    ModFileAttrib::DeleteMediaFile(path);
}

// Goes back through FrmMain, which adds its rank tables to the call before passing it to the
// panel.
void FrmMainRankScreen::ShowRanks() {
    frm_.ShowRanks();
}

void FrmMainRankScreen::SwitchHelpRank(int mode) {
    frm_.SwitchHelpRank(mode);
}
