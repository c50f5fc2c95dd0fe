// Numbers set straight from the font's glyphs and advances. The labels that change show numbers, set and drawn anew
// each second; through the toolkit's text engine each was itemised, shaped and laid out as a line every time.
#pragma once

#include <QGlyphRun>
#include <optional>

class QFont;
class QPainter;
class QRectF;
class QString;

namespace platform {

struct Figures {
    QGlyphRun run; // from the origin, on the baseline
    double width = 0;
};

// `text` set as the toolkit sets it, if it is made of figures and signs that the font's first face has.
std::optional<Figures> setFigures(const QFont& font, const QString& text);

// Draws `figures` in `rect` as QPainter::drawText(rect, flags, text) would, pixel for pixel, for one line set at the
// top of `rect` and aligned left, right or centre; in the painter's pen.
void drawFigures(QPainter& painter, const QRectF& rect, int flags, const Figures& figures);

} // namespace platform
