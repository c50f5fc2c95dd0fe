// Rasterises the SVG snippets of movie sources into PNG bytes.
#pragma once

#include <QByteArray>

namespace moviegen {

// The SVG drawn at `scale` times its display size of `width` x `height` stage pixels, as PNG bytes; empty when
// the SVG does not parse.
QByteArray rasterizeSvg(const QByteArray& svg, int width, int height, double scale);

} // namespace moviegen
