// Renders frames of a packed movie to PNG files, for looking at a movie while writing its source.
#pragma once

#include <QStringList>

namespace moviegen {

// Arguments: [--over PICTURE] MOVIE.swf[?num=TEXT] OUTPREFIX WIDTH HEIGHT FRAME... Writes OUTPREFIX-FRAME.png
// for each frame, drawn in a transparent player over PICTURE (stretched to the size) or, without it, in an
// opaque player over a light checkerboard that shows through transparent stages. Returns the exit code.
int preview(QStringList args);

} // namespace moviegen
