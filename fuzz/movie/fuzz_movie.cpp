// libFuzzer target: any bytes given to the movie loader are refused or played, never crash or hang.
#include "platform/movie/LoadedMovie.h"
#include "platform/movie/MovieCodec.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Texts become paths through the font machinery, which needs an application; no screen is involved.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<platform::movie::MovieData> movie =
        platform::movie::decodeMovie(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!movie)
        return 0;
    const int frames = movie->animationFrames;
    const auto loaded = platform::movie::LoadedMovie::create(std::move(*movie), QStringLiteral("-225000元"));
    if (!loaded)
        return 0;
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int frame : {0, frames / 2, frames - 1})
        loaded->render(painter, frame, image.rect(), true);
    return 0;
}
