// loadMovie: the program's own movie for a name it carries one for, else a file read as untrusted input; anything
// refused plays as an empty movie.
#include "platform/files/Files.h"
#include "platform/movie/CarriedMovies.h"
#include "platform/movie/LoadedMovie.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieCodec.h"
#include "platform/movie/MovieFormat.h"

#include <utility>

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

MoviePtr emptyMovie() {
    static const MoviePtr empty = std::make_shared<EmptyMovie>();
    return empty;
}

// Only a regular file is read, and never more than the format allows: a planted pipe or device cannot hang the
// player, a huge file cannot exhaust memory.
QByteArray readBounded(const QString& path) {
    if (path.isEmpty())
        return {};
    FileRead read = readRegularFile(path, movie::Limits::FileBytes, Links::FollowTrusted);
    return read.complete ? std::move(read.bytes) : QByteArray();
}

} // namespace

MoviePtr loadMovie(const QString& pathAndQuery) {
    static const QString queryMark = QStringLiteral("?num=");
    // The query follows the file name; a folder may have "?num=" in its own name.
    const qsizetype mark = pathAndQuery.indexOf(queryMark, pathAndQuery.lastIndexOf(u'/') + 1);
    const QString path = mark < 0 ? pathAndQuery : pathAndQuery.left(mark);
    const QString query = mark < 0 ? QString() : pathAndQuery.mid(mark + queryMark.size(), movie::Limits::QueryChars);
    const QByteArray* carried = carriedMovie(path);
    std::optional<movie::MovieData> data = movie::decodeMovie(carried ? *carried : readBounded(path));
    if (!data)
        return emptyMovie();
    MoviePtr movie = movie::LoadedMovie::create(std::move(*data), query);
    return movie ? movie : emptyMovie();
}

} // namespace platform
