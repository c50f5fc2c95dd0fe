// The trading screen as the rank panel and the end of a game see it: pictures, rank labels, cursor, result boxes.
#pragma once

#include "ranking/RankPanelView.h"
#include "ranking/ResultScreen.h"

// Joins two interfaces in one object, so that the rank panel and the end of a game can work the
// trading form without knowing its controls. Calls are handed straight to the form, which is held
// by reference. ShowRanks and SwitchHelpRank let the result code refresh the panel that the other
// interface's calls then paint.
class FrmMain;

class FrmMainRankScreen final : public ranking::RankPanelView, public ranking::ResultScreen {
public:
    explicit FrmMainRankScreen(FrmMain& frm) : frm_(frm) {}

    // RankPanelView
    void ShowPanelPictures(int mode) override;
    void SetRankLabelsVisible(bool visible) override;
    void SetWinnerLabels(int row, const QString& name, const QString& yieldText) override;
    void SetLoserLabels(int row, const QString& name, const QString& yieldText) override;
    void SetPressedCursor() override;
    void SetCustomCursor() override;
    void PlayClickSound() override;

    // ResultScreen
    void SetArrowCursor() override;
    void WriteResultMovie(ranking::RankSide side, const QString& path) override;
    void PlayResultMovie(ranking::RankSide side, const QString& path) override;
    void ShowResultBox(ranking::RankSide side) override;
    void StopResultMovie(ranking::RankSide side) override;
    void HideResultBox(ranking::RankSide side) override;
    void DeleteResultMovie(const QString& path) override;
    void ShowRanks() override;
    void SwitchHelpRank(int mode) override;

private:
    // Not owned; the form must live at least as long as this object.
    FrmMain& frm_;
};
