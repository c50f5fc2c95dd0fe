// The prompt box with the assistant at her desk, her speech balloon, and the closed eyes and open mouth laid
// over her face.
#include "Painters.h"
#include "Style.h"

#include <QPainterPath>

using namespace art;

namespace {

enum class Face { Rest, EyesClosed, MouthOpen };

void promptBox(QPainter& p, const ArtSources& src, Face face) {
    // The box lies over the panel; its rounded corners show the screen behind it.
    paintScreenBehind(p, QPointF(50, 492), src);

    const QRectF outer(0.5, 0.5, 543, 223);
    p.setPen(QPen(color::blueDeep.darker(130), 1));
    p.setBrush(vertical(outer, color::blue, color::blueDeep));
    p.drawRoundedRect(outer, 12, 12);
    const QRectF inner(5, 5, 534, 214);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(inner, QColor(0xF4, 0xF9, 0xFF), QColor(0xD9, 0xE9, 0xFF)));
    p.drawRoundedRect(inner, 8, 8);
    // Soft light discs behind the assistant, inside the frame: past its rounded corners lies the screen.
    QPainterPath inside;
    inside.addRoundedRect(inner, 8, 8);
    p.save();
    p.setClipPath(inside);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(120, 96), 78, 78);
    p.setBrush(QColor(0x8F, 0xC1, 0xFF, 50));
    p.drawEllipse(QPointF(500, 40), 60, 60);
    p.drawEllipse(QPointF(30, 30), 26, 26);
    p.restore();

    const auto on = [](bool shown) { return shown ? QStringLiteral("inline") : QStringLiteral("none"); };
    const QHash<QString, QString> vars{
        {QStringLiteral("eyes-open"), on(face != Face::EyesClosed)},
        {QStringLiteral("eyes-closed"), on(face == Face::EyesClosed)},
        {QStringLiteral("mouth-closed"), on(face != Face::MouthOpen)},
        {QStringLiteral("mouth-open"), on(face == Face::MouthOpen)},
    };
    p.save();
    p.setClipRect(inner);
    src.drawSvg(p, QStringLiteral("assistant.svg"), QRectF(0, 0, 544, 224), vars);
    p.restore();
}

} // namespace

void paintPromptBox(QPainter& p, const PictureEntry&, const ArtSources& src) {
    promptBox(p, src, Face::Rest);
}

namespace {

// The whole box drawn with the other face at the painter's scale, and the part at `place` copied pixel for pixel:
// the overlay then covers the open eyes or the closed mouth exactly, down to the last shade.
void cutFromBox(QPainter& p, const ArtSources& src, Face face, const QRect& place) {
    const int scale = qRound(p.transform().m11());
    QImage box(QSize(544, 224) * scale, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    {
        QPainter boxPainter(&box);
        boxPainter.setRenderHints(p.renderHints());
        boxPainter.scale(scale, scale);
        promptBox(boxPainter, src, face);
    }
    p.save();
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), box.copy(QRect(place.topLeft() * scale, place.size() * scale)));
    p.restore();
}

} // namespace

// Girl_Eye lies at 83, 82 in the box and Girl_Mouth at 90, 113.
void paintGirlEye(QPainter& p, const PictureEntry&, const ArtSources& src) {
    cutFromBox(p, src, Face::EyesClosed, QRect(83, 82, 75, 24));
}

void paintGirlMouth(QPainter& p, const PictureEntry&, const ArtSources& src) {
    cutFromBox(p, src, Face::MouthOpen, QRect(90, 113, 61, 24));
}

void paintBalloon(QPainter& p, const PictureEntry&, const ArtSources&) {
    // The balloon at 169, 10 in the box; its tail reaches towards the assistant's mouth.
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(24, 3, 293, 160), 20, 20);
    QPainterPath tail;
    tail.moveTo(30, 92);
    tail.quadTo(16, 108, 3, 116);
    tail.quadTo(20, 118, 32, 112);
    tail.closeSubpath();
    balloon = balloon.united(tail);
    bubble(p, balloon, QColor(0x1B, 0x5F, 0xB8, 40), QPen(color::blue, 2));
}
