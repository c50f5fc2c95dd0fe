// The game's tool tip: drawn by the game in its own colours, so it scales like every other text on the screen.
#include "platform/screen/ToolTipWindow.h"

#include "platform/pixels/Fonts.h"
#include "platform/screen/GameColours.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using colours::Gold;
using colours::Navy;

// Design sizes, in pixels of the 1024 x 768 screen.
constexpr double TextSize = 13;
constexpr double PaddingX = 7;
constexpr double PaddingY = 3;
constexpr double Edge = 1;
// Below and right of the pointer's fingertip, clear of the cursor picture.
constexpr QPointF Offset{12, 26};

} // namespace

ToolTipWindow::ToolTipWindow(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int ToolTipWindow::px(double designPixels) const {
    return std::max(1, static_cast<int>(std::lround(designPixels * logicalScale_)));
}

void ToolTipWindow::showText(const QString& text, QPoint pointer, double scale) {
    text_ = text;
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    logicalScale_ = scale / (screen ? screen->devicePixelRatio() : 1.0);
    QFont font = makeFont({QStringLiteral("黑体"), 10});
    font.setPixelSize(px(TextSize));
    setFont(font);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * px(PaddingX + Edge),
                     metrics.height() + 2 * px(PaddingY + Edge));
    QPoint at = pointer + QPoint(px(Offset.x()), px(Offset.y()));
    if (screen) {
        const QRect area = screen->geometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        // No room below: above the pointer instead.
        if (at.y() + size.height() > area.bottom() + 1)
            at.setY(pointer.y() - size.height() - px(2));
    }
    setGeometry(QRect(at, size));
    show();
    raise();
    update();
}

void ToolTipWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int edge = px(Edge);
    p.fillRect(rect(), Gold);
    p.fillRect(rect().adjusted(edge, edge, -edge, -edge), Navy);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace platform
