// The help and rank panel and the end-of-game result in their simplest form, until the ranking joins the screen:
// the panel switches pages, the result is not shown.
#include "assets/pictures/PictureLibrary.h"
#include "game/FrmMain.h"

void FrmMain::SwitchHelpRank(int mode) {
    HelpRankTopBtn_bg.setPicture(pictures().get(QStringLiteral("HelpRank_title"), mode));
    HelpRank.setPicture(pictures().get(QStringLiteral("HelpRank_Res"), mode));
    HelpRankMode = mode;
    for (auto* table : {&RankWinOrder, &RankWinner, &RankWinyld, &RankLoseOrder, &RankLoser, &RankLoseyld}) {
        for (auto& label : *table)
            label->setVisible(mode != 0);
    }
}

void FrmMain::ShowRanks() {}

bool FrmMain::LoadRanks(const QString&) {
    return false;
}

void FrmMain::SetDefaultRanks() {}

void FrmMain::ShowGameResult() {}
