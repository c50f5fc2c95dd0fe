// Trade markers: shapes rather than glyphs, so they read at every size against the black chart and the red line.
#include "mainscreen/ChartMarkers.h"

#include "platform/PictureBox.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Half the size of a marker, in chart pixels.
constexpr double Reach = 6;
// The dark ring that parts a marker from the line and the grid beneath it.
constexpr double Halo = 3;
const QColor LongColour(255, 128, 140);
const QColor ShortColour(96, 232, 120);
const QColor HaloColour(0, 0, 0);
const QColor RimColour(255, 255, 255, 210);

bool isLong(game::OrderKind kind) {
    return kind == game::OrderKind::OpenLong || kind == game::OrderKind::CloseLong;
}

// A triangle pointing up or down with its centre of area on `at`.
QPainterPath triangle(QPointF at, bool up) {
    const double tip = up ? -1 : 1;
    QPainterPath path;
    path.moveTo(at + QPointF(0, tip * Reach));
    path.lineTo(at + QPointF(-Reach, -tip * Reach / 2));
    path.lineTo(at + QPointF(Reach, -tip * Reach / 2));
    path.closeSubpath();
    return path;
}

} // namespace

void ChartMarkers::mark(game::OrderKind kind, QPoint at) {
    marks_.push_back({kind, at});
    stamp(marks_.back());
}

void ChartMarkers::keepAbove(QPoint from, QPoint to) {
    const double reach = Reach + Halo;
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
            p.strokePath(shape, QPen(RimColour, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            const double radius = Reach - 1.5;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(HaloColour, 2.5 + 2 * Halo));
            p.drawEllipse(at, radius, radius);
            p.setPen(QPen(colour, 2.5));
            p.drawEllipse(at, radius, radius);
        }
    }
    const double reach = Reach + Halo + 1;
    chart_.surfaceChanged(QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach));
}
