// A trading view for tests: remembers what the rules show and writes every call as one text line.
#pragma once

#include "game/TradingView.h"

#include <QStringList>

#include <array>
#include <functional>
#include <map>

namespace game_test {

class RecordingView final : public game::TradingView {
public:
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
    bool promptWithBGDone() const override { return PromptWithBGDone; }
    void setPromptWithBGTicks(int ticks) override;
    void ShowGameResult() override;
    void SwitchHelpRank(int mode) override;
    void ShowRanks() override;
    void resetRankHighlight() override;

    // The lines written since the last take, and forgotten.
    QStringList takeLines();
    // The PAL digits as shown: a hidden position is a blank.
    QString shownPAL() const;

    QStringList lines;
    std::map<game::ViewLabel, QString> captions;
    std::map<game::ViewControl, bool> visible;
    std::map<game::ViewButton, bool> enabled;
    std::map<game::ViewTimer, bool> timers;
    std::array<int, 8> palDigit{};
    std::array<bool, 8> palVisible{};
    int gauge = -1;
    int promptPicture = -1;
    int forceSubAmount = -1;
    int chartLines = 0;
    int riseMovieLoads = 0;
    bool PromptWithBGDone = true;
    int PromptWithBGTicks = 0;
    // Called after a timer's state is recorded, so that a test can run real timers.
    std::function<void(game::ViewTimer, bool)> timerChanged;
};

QString NameOf(game::ViewLabel label);
QString NameOf(game::ViewControl control);
QString NameOf(game::ViewButton button);
QString NameOf(game::ViewTimer timer);

} // namespace game_test
