// A picture whose every pixel differs from white and from its neighbours' rows, for checking fades exactly.
#pragma once

#include "platform/pixels/Picture.h"

#include <QColor>
#include <memory>

inline platform::PicturePtr patternPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 7) % 200, (y * 3) % 200, (x + y) % 200));
    return std::make_shared<platform::Picture>(QStringLiteral("pattern"), -1, image);
}

// What a pixel shows after a constant-opacity blend of `source` over white.
inline QColor overWhite(QColor source, int opacity) {
    auto mix = [opacity](int s) { return (s * opacity + 255 * (255 - opacity) + 127) / 255; };
    return QColor(mix(source.red()), mix(source.green()), mix(source.blue()));
}
