// The panel's rules; the trading screen maps the view onto its controls.
#include "ranking/RankPanel.h"
#include "ranking/ResultTexts.h"

namespace ranking {

void RankPanel::SwitchHelpRank(int mode) {
    view_.ShowPanelPictures(mode);
    HelpRankMode = mode;
    view_.SetRankLabelsVisible(mode != 0);
}

void RankPanel::ShowRanks(const RankTables& tables) {
    for (int i = 0; i < kRankRows; ++i) {
        view_.SetWinnerLabels(i, tables.RankWinName[i], WinnerYieldText(tables.RankWinYield[i]));
        view_.SetLoserLabels(i, tables.RankLoseName[i], LoserYieldText(tables.RankLoseYield[i]));
    }
}

void RankPanel::TabMouseDown(int index, int button) {
    if (button != kLeftButton)
        return;
    view_.SetPressedCursor();
    if (index == HelpRankMode)
        return;
    view_.PlayClickSound();
    SwitchHelpRank(index);
}

void RankPanel::PanelMouseDown(int button) {
    if (button == kLeftButton)
        view_.SetPressedCursor();
}

void RankPanel::PanelMouseUp(int button) {
    if (button == kLeftButton)
        view_.SetCustomCursor();
}

} // namespace ranking
