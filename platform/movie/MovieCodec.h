// Reads and writes the binary movie format; reading refuses anything outside the format's bounds.
#pragma once

#include "platform/movie/MovieData.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace platform::movie {

QByteArray encodeMovie(const MovieData& movie);
// The movie in `bytes`, or nothing when they are not a well-formed movie within the bounds. Pictures are checked
// later, when they are decoded.
std::optional<MovieData> decodeMovie(QByteArrayView bytes);

} // namespace platform::movie
