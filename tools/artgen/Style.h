// Kivora's look: the palette, the faces and the drawing helpers every picture shares.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

namespace color {
inline const QColor night{0x0A, 0x1A, 0x33};    // screen background, darkest
inline const QColor navy{0x12, 0x2C, 0x55};     // panels on the dark screen
inline const QColor navyLine{0x2A, 0x4C, 0x80}; // panel borders
inline const QColor blue{0x2F, 0x86, 0xEB};     // brand blue
inline const QColor blueDeep{0x1B, 0x5F, 0xB8};
inline const QColor sky{0xE8, 0xF2, 0xFF};
inline const QColor paperWhite{0xF7, 0xFA, 0xFF}; // inside of the light panels
inline const QColor ink{0x14, 0x2E, 0x5C};        // dark-blue text on light panels
inline const QColor gold{0xF4, 0xB6, 0x3F};
inline const QColor goldDeep{0xC9, 0x86, 0x12};
inline const QColor up{0xE5, 0x39, 0x35};   // buying, rising prices, profit
inline const QColor down{0x1E, 0x9E, 0x55}; // selling, falling prices, loss
// The red of the prompt texts and digits and its darker highlight twin; the yield label uses the same two.
inline const QColor promptRed{192, 10, 10};
inline const QColor promptRedDark{94, 5, 5};
inline const QColor accountGreen{0x11, 0x64, 0x15}; // the account labels' colour
} // namespace color

QFont cjk(qreal px, bool bold = false);                                // Chinese text: WenQuanYi Micro Hei
QFont sans(qreal px, int weight = QFont::Normal, bool italic = false); // Latin text: DejaVu Sans
QFont song(qreal px);                                                  // the serif Chinese face, AR PL UMing

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);

// A rounded panel with a soft drop shadow, a vertical gradient and a one-pixel border.
void panel(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, const QColor& border);
void shadow(QPainter& p, const QRectF& r, qreal radius, int spread, int alpha);
// A white speech bubble of `shape` over a shadow two pixels below it, outlined with `outline`.
void bubble(QPainter& p, const QPainterPath& shape, const QColor& shadowColour, const QPen& outline);

// Text split at "|" into lines, each aligned inside `box` by `align`, lines `lineHeight` apart, block centred
// vertically.
void lines(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& c, Qt::Alignment align,
           qreal lineHeight);
// One line of text with its baseline at `baseline`, drawn as outlines so that it scales exactly.
void outlined(QPainter& p, const QPointF& baseline, const QString& text, const QFont& f, const QBrush& fill,
              const QColor& outline, qreal outlineWidth);
qreal textWidth(const QFont& f, const QString& text);

// Kivora's emblem: a rising price line on a blue rounded square.
void emblem(QPainter& p, const QRectF& r);

// The gray, lighter look of a disabled control, keeping the transparency.
void toDisabled(QImage& image);

} // namespace art
