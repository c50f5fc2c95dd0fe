// The trading screen as the rank panel and the end of a game see it: pictures, rank labels, cursor, result boxes.
#pragma once

#include "ranking/RankPanelView.h"
#include "ranking/ResultScreen.h"

// A forward declaration is enough because only a reference is kept here; the .cpp includes the
// full form.
class FrmMain;

// Lets the ranking code work through two interfaces without knowing FrmMain or its controls. It
// keeps no state of its own: each call acts directly on the form's controls or is handed on to the
// form.
class FrmMainRankScreen final : public ranking::RankPanelView, public ranking::ResultScreen {
public:
    explicit FrmMainRankScreen(FrmMain& frm) : frm_(frm) {}

    // RankPanelView
    void showPanelPictures(int mode) override;
    void setRankLabelsVisible(bool visible) override;
    void setHelpNoteVisible(bool visible) override;
    void setWinnerLabels(int row, const QString& name, const QString& yieldText) override;
    void setLoserLabels(int row, const QString& name, const QString& yieldText) override;
    void setPressedCursor() override;
    void setCustomCursor() override;
    void playClickSound() override;

    // ResultScreen
    void setArrowCursor() override;
    // The same path runs through writing, playing and deleting the movie; the caller chooses it
    // and must pass it unchanged.
    void writeResultMovie(ranking::RankSide side, const QString& path) override;
    void playResultMovie(ranking::RankSide side, const QString& path) override;
    void showResultBox(ranking::RankSide side) override;
    void stopResultMovie(ranking::RankSide side) override;
    void hideResultBox(ranking::RankSide side) override;
    void deleteResultMovie(const QString& path) override;
    void ShowRanks() override;
    void SwitchHelpRank(int mode) override;

private:
    // Not owned: the form must outlive this object.
    FrmMain& frm_;
};
