// The help and rank panel: which page shows, the rank labels' texts, and the tabs that act on the press.
#pragma once

#include "ranking/RankPanelView.h"
#include "ranking/RankTables.h"

namespace ranking {

// The mouse button numbers of the trading screen's events.
constexpr int LeftButton = 1;

class RankPanel {
public:
    explicit RankPanel(RankPanelView& view) : view_(view) {}

    // Page 0 is the help text, page 1 the rank tables; the rank labels show only with the tables, the note that the
    // tables will not last only with the help text.
    void SwitchHelpRank(int mode);
    // The tables are kept where the system empties them at logout: the help page says so.
    void setTablesAreTemporary(bool temporary);
    // Copies the tables into the labels, shown or not.
    void ShowRanks(const RankTables& tables);

    // A press on tab `index` (Img_button_HelpRank): the page changes at once, with a click, unless it shows already.
    void tabMouseDown(int index, int button);
    // Any other panel control (HelpRank, HelpRankTopBtn_bg, the rank labels): the cursor follows the left button.
    void panelMouseDown(int button);
    // Release on a tab or any other panel control.
    void panelMouseUp(int button);

    int HelpRankMode = 0;

private:
    RankPanelView& view_;
    bool tablesAreTemporary_ = false;
};

} // namespace ranking
