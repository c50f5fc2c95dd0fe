// Drawing a library picture at a place of the form, touching only the part the painter's clip lets show.
#pragma once

#include "platform/Picture.h"

#include <QPointF>

class QPainter;

namespace platform {

// Draws `picture` with its top-left corner at `topLeft` (design pixels), at the sharpest variant for the painter's
// scale.
void drawPicture(QPainter& painter, QPointF topLeft, const Picture& picture);

} // namespace platform
