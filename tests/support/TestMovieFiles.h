// Small movies built in code for the tests, and a place to write them as files.
#pragma once

#include "platform/movie/MovieCodec.h"

#include <QFile>
#include <QTemporaryDir>

namespace testmovies {

// A movie of one rectangle moving across a 100 x 50 stage, with an optional sound on `soundFrame`.
inline platform::movie::MovieData movingRect(int frames, int rate, QByteArray sound = {}, int soundFrame = 0) {
    using namespace platform::movie;
    MovieData m;
    m.stage = QSize(100, 50);
    m.frameRate = rate;
    m.frameCount = frames;
    m.animationFrames = frames;
    m.stageColour = 0xffffffff;
    m.sound = std::move(sound);
    m.soundStartFrame = soundFrame;
    Layer rect;
    rect.kind = LayerKind::Shape;
    rect.shape = ShapeKind::Rect;
    rect.width = 20;
    rect.height = 20;
    rect.fill = rect.fill2 = 0xff0000ff;
    rect.lastFrame = frames - 1;
    rect.keys = {KeyFrame{.frame = 0, .x = 10, .y = 25}, KeyFrame{.frame = frames - 1, .x = 90, .y = 25}};
    m.layers.push_back(rect);
    return m;
}

// The smallest valid WAV: 16-bit mono at 8 kHz, two samples.
inline QByteArray tinyWav() {
    return QByteArray::fromHex("52494646280000005741564566"
                               "6d74201000000001000100401f0000803e000002001000"
                               "64617461040000000000ff7f");
}

class MovieFolder {
public:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace testmovies
