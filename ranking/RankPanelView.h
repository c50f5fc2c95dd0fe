// What the help and rank panel needs from the trading screen: its pictures, rank labels, cursor and click sound.
#pragma once

#include <QString>

namespace ranking {

class RankPanelView {
public:
    virtual ~RankPanelView() = default;
    // HelpRankTopBtn_bg shows HelpRank_title(mode) and HelpRank shows HelpRank_Res(mode).
    virtual void ShowPanelPictures(int mode) = 0;
    // The order, name and yield labels of both tables, all ten rows.
    virtual void SetRankLabelsVisible(bool visible) = 0;
    virtual void SetWinnerLabels(int row, const QString& name, const QString& yieldText) = 0;
    virtual void SetLoserLabels(int row, const QString& name, const QString& yieldText) = 0;
    virtual void SetPressedCursor() = 0; // the library picture Img_cursor_click
    virtual void SetCustomCursor() = 0;  // the library picture Img_cursor
    virtual void PlayClickSound() = 0;   // Button_Sound1.swf, not looping
};

} // namespace ranking
