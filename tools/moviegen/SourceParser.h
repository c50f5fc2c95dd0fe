// Reads a movie source: the timeline text format of assets/movies (docs/movie-format.md, "Sources").
#pragma once

#include "platform/movie/MovieData.h"

#include <QString>
#include <stdexcept>

namespace moviegen {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The movie the source text describes, its pictures rasterised and its sound synthesised. Throws SourceError
// with the line number on any mistake.
platform::movie::MovieData parseMovieSource(const QString& text);

} // namespace moviegen
