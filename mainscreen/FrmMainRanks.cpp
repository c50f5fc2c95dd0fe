// The trading screen's rank tables: the panel's pages and labels, the rank file, and the end of a game.
#include "mainscreen/FrmMain.h"
#include "platform/forms/Runtime.h"
#include "ranking/RankFile.h"
#include "ranking/ShowGameResult.h"
#include "shell/Program.h"

void FrmMain::SwitchHelpRank(int mode) {
    rankPanel.SwitchHelpRank(mode);
}

void FrmMain::ShowRanks() {
    rankPanel.ShowRanks(ranks);
}

// False means the tables could not be loaded; onLoad then calls SetDefaultRanks.
bool FrmMain::LoadRanks(const QString& path) {
    return ranking::LoadRanks(ranks, path);
}

void FrmMain::SetDefaultRanks() {
    ranking::SetDefaultRanks(ranks);
}

// Hands the final funds, the top-up count and both paths to the ranking code, together with the
// tables it works on. Only the profit is copied back into the game state.
void FrmMain::ShowGameResult() {
    const ranking::GameResult result =
        ranking::ShowGameResult(ranks, rankScreen, runtime().dialogs,
                                {state.FundUsable, state.AddBailCount, program_.globals().AppPath, RankFilePath});
    state.GameProfit = result.GameProfit;
}

void FrmMain::wireRankPanel() {
    for (auto& tab : Img_button_HelpRank) {
        // The handler runs long after this loop, so it keeps its own copy of the index: a press on
        // the second tab calls tabMouseDown(1, ...).
        const int index = tab->index();
        tab->onMouseDown = [this, index](const platform::MouseEvent& e) { rankPanel.tabMouseDown(index, e.button); };
        tab->onMouseUp = [this](const platform::MouseEvent& e) { rankPanel.panelMouseUp(e.button); };
    }
    // The labels lie on top of the panel and would take the mouse events themselves, so each gets
    // the same handlers as the background.
    std::vector<platform::Control*> controls = {&HelpRank, &HelpRankTopBtn_bg};
    for (auto* table : {&RankWinOrder, &RankWinner, &RankWinyld, &RankLoseOrder, &RankLoser, &RankLoseyld}) {
        for (auto& label : *table)
            controls.push_back(label.get());
    }
    for (platform::Control* control : controls) {
        // Only `this` is captured, so the handlers don't depend on the local list of controls.
        control->onMouseDown = [this](const platform::MouseEvent& e) { rankPanel.panelMouseDown(e.button); };
        control->onMouseUp = [this](const platform::MouseEvent& e) { rankPanel.panelMouseUp(e.button); };
    }
}
