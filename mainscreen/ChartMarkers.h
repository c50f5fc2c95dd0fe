// The orders' markers on the price chart: a filled triangle for an opening order (pointing up at the point from
// below for a long lot, down from above for a short one) and a ring round the point for a closing one, in the
// side's colour, drawn over the line and the grid at the device's resolution.
#pragma once

#include "game/TradingView.h"

#include <QPoint>
#include <vector>

namespace platform {
class PictureBox;
}

class ChartMarkers {
public:
    explicit ChartMarkers(platform::PictureBox& chart) : chart_(chart) {}

    void mark(game::OrderKind kind, QPoint at);
    // After the line's segment from `from` to `to`: the markers it crossed are drawn again, so they stay on top.
    void keepAbove(QPoint from, QPoint to);
    // The chart was cleared.
    void clear() { marks_.clear(); }

private:
    struct Mark {
        game::OrderKind kind;
        QPoint at;
    };
    void stamp(const Mark& mark);

    platform::PictureBox& chart_;
    std::vector<Mark> marks_;
};
