// Renders frames of a packed movie to PNG files, for looking at a movie while writing its source.
#pragma once

#include <QStringList>

namespace moviegen {

// Arguments: MOVIE.swf[?num=TEXT] OUTPREFIX WIDTH HEIGHT FRAME... Writes OUTPREFIX-FRAME.png for each frame,
// drawn over a light checkerboard so that transparent stages show. Returns the exit code.
int preview(const QStringList& args);

} // namespace moviegen
