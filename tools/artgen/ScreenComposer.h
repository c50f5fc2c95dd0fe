// Pictures composed the way the trading screen shows them, for looking at the artwork as a player sees it.
#pragma once

#include "assets/pictures/PictureLibrary.h"

#include <QImage>

class ScreenComposer {
public:
    explicit ScreenComposer(const PictureLibrary& library) : library_(library) {}

    // A running game: chart, gauge, account, the prompt box speaking a result.
    QImage tradingScreen() const;
    // Between games: the rank page, the tip and the hand beside the start button.
    QImage idleScreen() const;
    // Every message of the prompt box with its digits and buttons in place, and the blinking and talking face.
    QImage promptGallery() const;

private:
    void drawPicture(QPainter& p, const QString& name, int index, qreal x, qreal y) const;
    void drawScreenPicture(QPainter& p, const QString& name, qreal x, qreal y) const;
    void drawBase(QPainter& p, bool running) const;
    // The prompt box at `origin` with message `state` (0-5 risk and result, 6-12 timed).
    void drawPromptBox(QPainter& p, const QPointF& origin, int state) const;

    const PictureLibrary& library_;
};
