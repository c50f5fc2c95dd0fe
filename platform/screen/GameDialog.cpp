// The game's modal box: a navy panel with a gold frame and title strip, white text, glossy gold buttons.
#include "platform/screen/GameDialog.h"

#include "platform/pixels/Fonts.h"
#include "platform/pixels/Placement.h"
#include "platform/screen/GameColours.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using namespace colours;

// Design sizes, in pixels of the 1024 x 768 screen.
constexpr int Width = 440;
constexpr int TitleHeight = 34;
constexpr int Margin = 20;
constexpr int IconSize = 36;

// Gives the #RRGGBB form that style sheets read; alpha is dropped.
QString hex(const QColor& c) {
    return c.name(QColor::HexRgb);
}

} // namespace

// The common part of both boxes, reached by delegation: window flags, scale, font and the text
// label. It adds no layout and sets no size. Each public constructor then creates its layout,
// fills it, adds the buttons and calls `placeOver` last, as that measures the finished contents.
GameDialog::GameDialog(QWidget* over, const QString& title, const QString& text, bool critical)
    : QDialog(over ? over->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint), critical_(critical),
      title_(title) {
    setWindowTitle(title);
    // The title is drawn, not a window frame's: a screen reader hears it from here.
    setAccessibleName(title);
    setModal(true);
    const QSize area = over ? over->window()->size() : QGuiApplication::primaryScreen()->size();
    // Set before the first `px` call, as every size below is multiplied by it. Without a window to
    // lie over, the primary screen's size decides the scale.
    scale_ = Placement::fitting(area).scale;
    QFont font = makeFont({QStringLiteral("黑体"), 11});
    // A size in pixels replaces the 11 points above, so the text grows with the box and not with
    // the screen's DPI.
    font.setPixelSize(px(15));
    setFont(font);
    body_ = new QLabel(text, this);
    body_->setWordWrap(true);
    // Text that happens to contain markup is shown as written, not interpreted as rich text.
    body_->setTextFormat(Qt::PlainText);
    body_->setStyleSheet(QStringLiteral("color: white;"));
}

GameDialog::GameDialog(QWidget* over, const QString& title, const QString& text, MessageIcon icon)
    : GameDialog(over, title, text, icon == MessageIcon::Critical) {
    withIcon_ = true;
    auto* layout = new QVBoxLayout(this);
    // The left margin keeps a column free for the icon that `paintEvent` draws: 20 + 36 + 14 = 70
    // design pixels, while the icon spans 20 to 56. The top margin, 34 + 20 = 54, clears the title
    // strip, which is painted too and unknown to the layout.
    layout->setContentsMargins(px(Margin + IconSize + 14), px(TitleHeight + Margin), px(Margin), px(Margin));
    layout->setSpacing(px(16));
    layout->addWidget(body_);
    addButtons(false);
    placeOver(over);
}

GameDialog::GameDialog(QWidget* over, const QString& title, const QString& prompt, const QString& defaultText,
                       int maxLength)
    : GameDialog(over, title, prompt, false) {
    maxLength_ = maxLength;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(Margin), px(TitleHeight + Margin), px(Margin), px(Margin));
    layout->setSpacing(px(10));
    layout->addWidget(body_);
    field_ = new QLineEdit(defaultText, this);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: %1; border: %2px solid %3;"
                                         " border-radius: %4px; padding: %5px %6px; selection-background-color: %7; }")
                              .arg(hex(Night))
                              .arg(px(2))
                              .arg(hex(Gold))
                              .arg(px(4))
                              .arg(px(4))
                              .arg(px(8))
                              .arg(hex(GoldDeep)));
    field_->selectAll();
    // The prompt above the field is what it asks for.
    field_->setAccessibleName(prompt);
    layout->addWidget(field_);
    remaining_ = new QLabel(this);
    QFont small = font();
    small.setPixelSize(px(13));
    remaining_->setFont(small);
    remaining_->setAlignment(Qt::AlignRight);
    layout->addWidget(remaining_);
    // Comes before `updateRemaining`, which switches the accept button that is created here.
    addButtons(true);
    connect(field_, &QLineEdit::textChanged, this, &GameDialog::updateRemaining);
    // The default text was set before the signal was connected, so the first count is made by
    // hand; a default that is already too long disables the button from the start.
    updateRemaining();
    placeOver(over);
    field_->setFocus();
}

// Rounds to whole pixels but never below 1, so thin borders survive a small scale: at 0.25, a
// width of 1 gives 0.25, rounds to 0 and becomes 1.
int GameDialog::px(double designPixels) const {
    return std::max(1, static_cast<int>(std::lround(designPixels * scale_)));
}

// Needs the dialog's layout to be in place already, and to be a QVBoxLayout, as the cast at the
// end relies on it. It also sets `accept_`, which `acceptEnabled` reads without a null check.
void GameDialog::addButtons(bool withCancel) {
    const QString style =
        QStringLiteral("QPushButton { color: %1; font-weight: bold; min-width: %2px; min-height: %3px;"
                       " border: %4px solid %5; border-radius: %6px;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFE7A3, stop:0.5 %7,"
                       " stop:0.51 %8, stop:1 %7); }"
                       "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF2CC,"
                       " stop:0.5 #FFCB60, stop:0.51 %7, stop:1 #FFCB60); }"
                       "QPushButton:pressed { background: %8; padding-top: %4px; }"
                       "QPushButton:disabled { color: #8A93A6; border-color: #56627A; background: #33415E; }"
                       "QPushButton:focus { outline: none; }")
            .arg(hex(Night))
            .arg(px(96))
            .arg(px(32))
            .arg(px(1))
            .arg(hex(GoldDeep))
            .arg(px(6))
            .arg(hex(Gold))
            .arg(hex(GoldDeep));
    auto* row = new QHBoxLayout;
    row->setSpacing(px(14));
    row->addStretch();
    accept_ = new QPushButton(QStringLiteral("确定"), this);
    accept_->setStyleSheet(style);
    // The dialog passes Enter pressed in the name field to its default button; while that button
    // is disabled, Enter does nothing.
    accept_->setDefault(true);
    accept_->setAutoDefault(true);
    connect(accept_, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(accept_);
    if (withCancel) {
        auto* cancel = new QPushButton(QStringLiteral("取消"), this);
        cancel->setStyleSheet(style);
        // Keeps this button from becoming the default when it gets the focus, so Enter still goes
        // to the accept button.
        cancel->setAutoDefault(false);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        row->addWidget(cancel);
    }
    row->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// Runs on every edit. With a limit of 10, 8 characters show 2 left, 10 show 0 left and are still
// accepted, and 12 give -2, shown as 2 over in red with the accept button disabled.
void GameDialog::updateRemaining() {
    const auto left = maxLength_ - field_->text().size();
    if (left >= 0) {
        remaining_->setText(QStringLiteral("还可输入 %1 个字").arg(left));
        remaining_->setStyleSheet(QStringLiteral("color: %1;").arg(hex(Gold)));
    } else {
        remaining_->setText(QStringLiteral("超出 %1 个字，请删短").arg(-left));
        remaining_->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(hex(Red)));
    }
    accept_->setEnabled(left >= 0);
    // Gives a screen reader the same count as the line under the field.
    field_->setAccessibleDescription(remaining_->text());
}

// Empty for a message box, which has no field.
QString GameDialog::text() const {
    return field_ ? field_->text() : QString();
}

QString GameDialog::remainingText() const {
    return remaining_ ? remaining_->text() : QString();
}

bool GameDialog::acceptEnabled() const {
    return accept_->isEnabled();
}

// Centred on the window it is shown over, which is where the presentation centres the design. A Wayland client
// cannot place a window, and compositors put dialogs where they like: there the box covers the whole window,
// clear but for the panel in its centre, so that wherever it goes the panel lies on the design's centre.
void GameDialog::placeOver(QWidget* over) {
    // The width is fixed first because the wrapped text's height depends on it; `adjustSize` then
    // finds the height.
    setFixedWidth(px(Width));
    adjustSize();
    // At least 34 + 2 * 20 + 36 = 110 design pixels high, so that a one-line message still leaves
    // room for the icon.
    const QSize panel(px(Width), std::max(height(), px(TitleHeight + 2 * Margin + IconSize)));
    const QRect area = over ? over->window()->geometry() : QGuiApplication::primaryScreen()->geometry();
    if (over && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const QSize clear = area.size() - panel;
        // The right and bottom margins take the remainder of the halving, so the contents stay
        // exactly the panel's size: 101 clear pixels split into 50 and 51. The layout and
        // `paintEvent` both keep within these margins.
        setContentsMargins(clear.width() / 2, clear.height() / 2, clear.width() - clear.width() / 2,
                           clear.height() - clear.height() / 2);
        // Without this the unpainted margins would hide the window beneath instead of letting it
        // show through.
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(area.size());
        return;
    }
    setFixedSize(panel);
    move(area.center() - rect().center());
}

void GameDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, 0,0 is the panel's corner. On Wayland that lies inside the covering window;
    // elsewhere the margins are zero and the panel is the whole widget.
    p.translate(contentsRect().topLeft());
    const QRectF r(QPointF(), contentsRect().size());
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, Navy);
    body.setColorAt(1, Night);
    p.fillRect(r, body);
    // Title strip: gold, with the title in navy.
    const QRectF strip(0, 0, r.width(), px(TitleHeight));
    QLinearGradient gold(strip.topLeft(), strip.bottomLeft());
    gold.setColorAt(0, QColor(0xFF, 0xD9, 0x7A));
    gold.setColorAt(1, Gold);
    p.fillRect(strip, gold);
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPixelSize(px(16));
    p.setFont(titleFont);
    p.setPen(Night);
    p.drawText(strip.adjusted(px(Margin), 0, -px(Margin), 0), Qt::AlignVCenter | Qt::AlignLeft, title_);
    // Frame: gold outside, a thin deep-gold line inside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, px(3)));
    // A pen straddles the edge it draws, so the rectangle is inset to keep the line from being cut
    // off. At scale 1 the inset rounds to 2 and the 3-pixel line covers 0.5 to 3.5; the thin line
    // at 4 starts where it ends.
    p.drawRect(r.adjusted(px(1.5), px(1.5), -px(1.5), -px(1.5)));
    p.setPen(QPen(GoldDeep, 1));
    p.drawRect(r.adjusted(px(4), px(4), -px(4), -px(4)));
    if (!withIcon_)
        return;
    // The game's own icon: a gold disc with "i", or a red one with "!".
    const QRectF disc(px(Margin), px(TitleHeight + Margin), px(IconSize), px(IconSize));
    // The highlight sits up and to the left of the disc's centre by a fifth of its size, as if lit
    // from there.
    QRadialGradient shine(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() * 0.7);
    shine.setColorAt(0, critical_ ? QColor(0xFF, 0x8A, 0x80) : QColor(0xFF, 0xE7, 0xA3));
    shine.setColorAt(1, critical_ ? Red : GoldDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(disc);
    QFont glyph = titleFont;
    glyph.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    glyph.setPixelSize(px(24));
    p.setFont(glyph);
    p.setPen(critical_ ? Qt::white : Night);
    p.drawText(disc, Qt::AlignCenter, critical_ ? QStringLiteral("!") : QStringLiteral("i"));
}

} // namespace platform
