// The panel's rules; the trading screen maps the view onto its controls.
#include "ranking/RankPanel.h"
#include "ranking/ResultTexts.h"

namespace ranking {

void RankPanel::SwitchHelpRank(int mode) {
    view_.showPanelPictures(mode);
    HelpRankMode = mode;
    view_.setRankLabelsVisible(mode != 0);
    // The note depends on page and flag together, so setTablesAreTemporary repeats this test and
    // the two may be called in either order.
    view_.setHelpNoteVisible(mode == 0 && tablesAreTemporary_);
}

void RankPanel::setTablesAreTemporary(bool temporary) {
    tablesAreTemporary_ = temporary;
    view_.setHelpNoteVisible(HelpRankMode == 0 && temporary);
}

void RankPanel::ShowRanks(const RankTables& tables) {
    for (int i = 0; i < RankRows; ++i) {
        view_.setWinnerLabels(i, tables.RankWinName[i], WinnerYieldText(tables.RankWinYield[i]));
        // Losing yields are stored without a sign and the text adds it: 50 reads "-0.5%", while 0
        // stays unsigned.
        view_.setLoserLabels(i, tables.RankLoseName[i], LoserYieldText(tables.RankLoseYield[i]));
    }
}

void RankPanel::tabMouseDown(int index, int button) {
    if (button != LeftButton)
        return;
    view_.setPressedCursor();
    // Tested after the cursor change, so pressing the tab already showing still gives the pressed
    // cursor, but no sound or redraw.
    if (index == HelpRankMode)
        return;
    view_.playClickSound();
    SwitchHelpRank(index);
}

void RankPanel::panelMouseDown(int button) {
    if (button == LeftButton)
        view_.setPressedCursor();
}

// Also ends the pressed cursor that tabMouseDown set.
void RankPanel::panelMouseUp(int button) {
    if (button == LeftButton)
        view_.setCustomCursor();
}

} // namespace ranking
