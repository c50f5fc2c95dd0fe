// Figures without the text engine.
#include "platform/pixels/FigureText.h"

#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// In the faces the game carries, figures and the signs beside them are not kerned: their advances alone place them.
bool onlyFigures(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+'; });
}

// As the text engine takes a position to its 1/64 pixel units: toward zero.
double inTextUnits(double v) {
    return std::trunc(v * 64) / 64;
}

} // namespace

std::optional<Figures> setFigures(const QFont& font, const QString& text) {
    if (!onlyFigures(text))
        return std::nullopt;
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0))
        return std::nullopt;
    Figures figures;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(figures.width, 0));
        figures.width += advance.x();
    }
    figures.run.setRawFont(raw);
    figures.run.setGlyphIndexes(glyphs);
    figures.run.setPositions(positions);
    return figures;
}

void drawFigures(QPainter& painter, const QRectF& rect, int flags, const Figures& figures) {
    double offset = 0;
    if (flags & Qt::AlignRight)
        offset = rect.width() - figures.width;
    else if (flags & Qt::AlignHCenter)
        offset = (rect.width() - figures.width) / 2;
    const QPointF origin(inTextUnits(rect.x() + offset), inTextUnits(rect.y()) + figures.run.rawFont().ascent());
    painter.drawGlyphRun(origin, figures.run);
}

} // namespace platform
