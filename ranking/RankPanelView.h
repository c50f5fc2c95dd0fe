// What the help and rank panel needs from the trading screen: its pictures, rank labels, cursor and click sound.
#pragma once

#include <QString>

namespace ranking {

class RankPanelView {
public:
    virtual ~RankPanelView() = default;
    // HelpRankTopBtn_bg shows HelpRank_title(mode) and HelpRank shows HelpRank_Res(mode).
    virtual void showPanelPictures(int mode) = 0;
    // The order, name and yield labels of both tables, all ten rows.
    virtual void setRankLabelsVisible(bool visible) = 0;
    // The note under the help text that the tables will not last (TemporaryTablesNote).
    virtual void setHelpNoteVisible(bool visible) = 0;
    virtual void setWinnerLabels(int row, const QString& name, const QString& yieldText) = 0;
    virtual void setLoserLabels(int row, const QString& name, const QString& yieldText) = 0;
    virtual void setPressedCursor() = 0; // the library picture Img_cursor_click
    virtual void setCustomCursor() = 0;  // the library picture Img_cursor
    virtual void playClickSound() = 0;   // Button_Sound1.swf, not looping
};

} // namespace ranking
