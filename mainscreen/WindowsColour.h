// Colours written as the screens' designers give them: &H00BBGGRR&, blue in the high byte.
#pragma once

#include <QColor>

constexpr QRgb windowsColour(unsigned bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
