// The window a control's tool tip shows in: a navy card with a gold edge and white text like the game's own
// boxes, measured in pixels of the 1024 x 768 design and scaled with the presentation.
#pragma once

#include <QWidget>

namespace platform {

class ToolTipWindow final : public QWidget {
public:
    explicit ToolTipWindow(QWidget* parent);

    // Shows `text` below and right of the pointer at `pointer` (global), `scale` device pixels to a design pixel,
    // kept on the pointer's screen.
    void showText(const QString& text, QPoint pointer, double scale);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Design pixels in this window's logical pixels.
    int px(double designPixels) const;

    QString text_;
    double logicalScale_ = 1.0;
};

} // namespace platform
