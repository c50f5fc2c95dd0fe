// Render cost of the embedded movies, one frame per iteration, cycling through every frame of the animation.
#include "assets/movies/MediaResources.h"
#include "platform/movie/Movie.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

platform::MoviePtr loadResource(int id, const QString& query = {}) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::number(id) + QStringLiteral(".swf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(customResource(id));
    file.close();
    return platform::loadMovie(path + query);
}

// Draws the movie at `size` onto an opaque surface, as a form's window does, `opaque` as its player would.
void renderFrames(benchmark::State& state, const platform::MoviePtr& movie, QSize size, bool opaque) {
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    const int frames = movie->animationFrames();
    if (frames == 0) {
        state.SkipWithError("the movie did not load");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        QPainter painter(&surface);
        movie->render(painter, frame, surface.rect(), opaque);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
        frame = (frame + 1) % frames;
    }
}

// 109: the farewell movie at its stage size, 842 x 693, in an opaque player.
void BM_FarewellFrame(benchmark::State& state) {
    renderFrames(state, loadResource(109), QSize(842, 693), true);
}
BENCHMARK(BM_FarewellFrame)->Unit(benchmark::kMillisecond);

// 101: the top-up movie over the whole 1024 x 768 screen, in a transparent player.
void BM_TopUpFrame(benchmark::State& state) {
    renderFrames(state, loadResource(101), QSize(1024, 768), false);
}
BENCHMARK(BM_TopUpFrame)->Unit(benchmark::kMillisecond);

// 112: one trade notice in its 127 x 127 player.
void BM_TextNoticeFrame(benchmark::State& state) {
    renderFrames(state, loadResource(112, QStringLiteral("?num=-225000元")), QSize(127, 127), false);
}
BENCHMARK(BM_TextNoticeFrame)->Unit(benchmark::kMicrosecond);

// Loading a notice, as every order does four times.
void BM_TextNoticeLoad(benchmark::State& state) {
    loadResource(112);
    for (auto _ : state)
        benchmark::DoNotOptimize(loadResource(112, QStringLiteral("?num=+1手")));
}
BENCHMARK(BM_TextNoticeLoad)->Unit(benchmark::kMicrosecond);

} // namespace
