// The trading screen as the game rules see it: each call one operation on one of FrmMain's controls.
#pragma once

#include "game/TradingView.h"
#include "mainscreen/ChartMarkers.h"

// Lets the game rules work the form through names and numbers alone: a call finds the control for
// its name or index and changes or reads it. What is shown lives in the form, except for markers_,
// which follows the chart: clearChart empties it, markChart adds to it and drawChartLine has it
// keep the marks on top. A new name in the rules' lists needs its entry in the matching look-up.
class FrmMain;

namespace platform {
class Control;
class Label;
class FormTimer;
} // namespace platform

class FrmMainView final : public game::TradingView {
public:
    explicit FrmMainView(FrmMain& frm);

    void setCaption(game::ViewLabel label, const QString& text) override;
    void setVisible(game::ViewControl control, bool visible) override;
    bool isVisible(game::ViewControl control) const override;
    void setEnabled(game::ViewButton button, bool enabled) override;
    void setTimerEnabled(game::ViewTimer timer, bool enabled) override;

    void clearChart() override;
    void drawChartLine(int x1, int y1, int x2, int y2, int width, game::WinColor color) override;
    void markChart(game::OrderKind kind, int x, int y) override;

    void showGauge(int index) override;
    void setPromptTextPicture(int index) override;
    void setPAL(int position, int digit) override;
    void setPALVisible(int position, bool visible) override;
    void setForceSubAmount(int count) override;
    void setAddBailGray() override;

    void setRiseVisible(int index, bool visible) override;
    void loadRiseMovie(int index, const QString& query) override;
    void playRiseMovie(int index) override;
    void playClickSound() override;

    bool promptWithBGDone() const override;
    void setPromptWithBGTicks(int ticks) override;

    void ShowGameResult() override;
    void SwitchHelpRank(int mode) override;
    void ShowRanks() override;
    void resetRankHighlight() override;

private:
    // Const, yet it returns a label that can be changed, since const does not reach through the
    // frm_ reference.
    platform::Label& label(game::ViewLabel label) const;
    platform::Control& control(game::ViewControl control) const;

    // Not owned; the form must outlive this view.
    FrmMain& frm_;
    ChartMarkers markers_;
};
