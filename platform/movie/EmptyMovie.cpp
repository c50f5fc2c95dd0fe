// Until the movie format lands: every file loads as an empty movie.
#include "platform/Movie.h"

namespace platform {

namespace {
class EmptyMovie final : public Movie {
public:
    int frameCount() const override { return 0; }
    double frameRate() const override { return 0; }
    QSize stageSize() const override { return {}; }
    void render(QPainter&, int, const QRectF&, bool) const override {}
    const QByteArray& sound() const override { return sound_; }
    int soundStartFrame() const override { return 0; }

private:
    QByteArray sound_;
};
} // namespace

MoviePtr loadMovie(const QString&) {
    static const MoviePtr empty = std::make_shared<EmptyMovie>();
    return empty;
}

} // namespace platform
