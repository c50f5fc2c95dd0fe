// Colours written as the screens' designers give them (&H00BBGGRR&, blue in the high byte), and the trading
// screen's colours that more than one of its parts uses.
#pragma once

#include <QColor>

constexpr QRgb windowsColour(unsigned bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// The account labels: their designed dark green, and the red of money an order or the top-up just moved.
constexpr unsigned AccountNormal = 0x156411;
constexpr unsigned AccountLit = 0x0000FF;
// The winners' and losers' rank rows.
constexpr unsigned WinnersNormal = 0x0000C0;
constexpr unsigned LosersNormal = 0x618516;
