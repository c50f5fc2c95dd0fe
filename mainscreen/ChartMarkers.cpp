// Trade markers: shapes rather than glyphs, so they read at every size against the black chart and the red line.
#include "mainscreen/ChartMarkers.h"

#include "platform/forms/PictureBox.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Half the width of a marker, in chart pixels.
constexpr double Reach = 5;
// An opening marker points at the chart point from this far away: below it for a long lot, above for a short one,
// so the line stays in sight.
constexpr double Gap = 1.5;
// The dark edge that parts a marker from the line and the grid beneath it.
constexpr double Halo = 1.2;
const QColor LongColour(255, 128, 140);
const QColor ShortColour(96, 232, 120);
const QColor HaloColour(0, 0, 0);
const QColor RimColour(255, 255, 255, 200);

bool isLong(game::OrderKind kind) {
    return kind == game::OrderKind::OpenLong || kind == game::OrderKind::CloseLong;
}

// A triangle whose tip lies `Gap` from `at`: pointing up from below it, or down from above it.
QPainterPath triangle(QPointF at, bool up) {
    const double away = up ? 1 : -1;
    const double height = Reach * 1.6;
    QPainterPath path;
    path.moveTo(at + QPointF(0, away * Gap));
    path.lineTo(at + QPointF(-Reach, away * (Gap + height)));
    path.lineTo(at + QPointF(Reach, away * (Gap + height)));
    path.closeSubpath();
    return path;
}

} // namespace

void ChartMarkers::mark(game::OrderKind kind, QPoint at) {
    marks_.push_back({kind, at});
    stamp(marks_.back());
}

void ChartMarkers::keepAbove(QPoint from, QPoint to) {
    const double reach = Reach * 1.6 + Gap + Halo;
    const QRectF segment = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    for (const Mark& m : marks_)
        if (segment.contains(m.at))
            stamp(m);
}

void ChartMarkers::stamp(const Mark& mark) {
    const QPointF at(mark.at); // the line runs through the point itself
    const QColor colour = isLong(mark.kind) ? LongColour : ShortColour;
    {
        QPainter p(&chart_.surface());
        p.setRenderHint(QPainter::Antialiasing);
        if (mark.kind == game::OrderKind::OpenLong || mark.kind == game::OrderKind::OpenShort) {
            const QPainterPath shape = triangle(at, mark.kind == game::OrderKind::OpenLong);
            p.strokePath(shape, QPen(HaloColour, 2 * Halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(shape, colour);
            p.strokePath(shape, QPen(RimColour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            // A ring round the point, the line seen through its middle.
            const double radius = Reach - 1.5;
            const double pen = 2;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(HaloColour, pen + 2 * Halo));
            p.drawEllipse(at, radius, radius);
            p.setPen(QPen(colour, pen));
            p.drawEllipse(at, radius, radius);
        }
    }
    const double reach = Reach * 1.6 + Gap + Halo + 1;
    chart_.surfaceChanged(QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach));
}
