// What the end of a game needs from the trading screen: its cursor, the result boxes and their movies, the panel.
#pragma once

#include <QString>

#include "ranking/RankTables.h"

namespace ranking {

class ResultScreen {
public:
    virtual ~ResultScreen() = default;
    virtual void setArrowCursor() = 0;
    virtual void setCustomCursor() = 0; // the library picture Img_cursor
    // Writes the result movie of `side` (embedded movie 110 for the winners, 111 for the losers) to `path`.
    virtual void writeResultMovie(RankSide side, const QString& path) = 0;
    // On Swf_WinLose(side): Movie = path, Loop = True, GotoFrame(0), Play.
    virtual void playResultMovie(RankSide side, const QString& path) = 0;
    // ResultBox(side) gets the picture ResultBox_Res(side) and becomes visible.
    virtual void showResultBox(RankSide side) = 0;
    virtual void stopResultMovie(RankSide side) = 0;
    virtual void hideResultBox(RankSide side) = 0;
    // Removes the movie file at `path` if it is there, read-only or hidden included.
    virtual void deleteResultMovie(const QString& path) = 0;
    // The screen's RankPanel.
    virtual void ShowRanks() = 0;
    virtual void SwitchHelpRank(int mode) = 0;
};

} // namespace ranking
