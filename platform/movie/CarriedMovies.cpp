// The carried movies: the program's own bytes, shared with its resources, not copied.
#include "platform/movie/CarriedMovies.h"

#include <QHash>

namespace platform {

namespace {

// The files a process writes are its own, as are the bytes it carries, so the record is the process's too.
QHash<QString, QByteArray>& carried() {
    static QHash<QString, QByteArray> movies;
    return movies;
}

} // namespace

void carryMovie(const QString& path, const QByteArray& bytes) {
    carried().insert(path, bytes);
}

void dropCarriedMovie(const QString& path) {
    carried().remove(path);
}

const QByteArray* carriedMovie(const QString& path) {
    const auto found = carried().constFind(path);
    return found == carried().cend() ? nullptr : &found.value();
}

} // namespace platform
