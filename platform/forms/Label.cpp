// A label control.
#include "platform/forms/Label.h"

#include "platform/forms/Container.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/FigureText.h"

#include <QFontMetricsF>

namespace platform {

// Holds a caption and its look, and draws them as a single line of text. Changes to caption or
// font ask for a repaint both before and after, because an auto-sized label may change its size in
// between and the old and new extents both need redrawing. Colour, alignment and transparency
// leave the size alone, so one request is enough.
void Label::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    invalidate();
    caption_ = caption;
    fitToCaption();
    invalidate();
}

void Label::setFont(const FontSpec& font) {
    if (font == font_)
        return;
    invalidate();
    font_ = font;
    // The built font must be replaced before fitToCaption, which measures with it, and paint draws
    // with it too.
    qfont_ = makeFont(font_);
    fitToCaption();
    invalidate();
}

void Label::setForeColor(QColor color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    invalidate();
}

void Label::setAlignment(Alignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    invalidate();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fitToCaption();
}

void Label::setTransparent(bool on) {
    if (on == transparent_)
        return;
    transparent_ = on;
    invalidate();
}

void Label::setBackColor(QColor color) {
    if (color == backColor_)
        return;
    backColor_ = color;
    invalidate();
}

void Label::fitToCaption() {
    if (!autoSize_)
        return;
    // Rounding up happens in whole pixels before converting to the parent's units: at 15 units per
    // pixel, a 40.2 pixel caption becomes 41 pixels, or 615 units.
    const QFontMetricsF metrics(qfont_);
    const std::optional<Figures> figures = setFigures(qfont_, caption_);
    const double width = figures ? figures->width : metrics.horizontalAdvance(caption_);
    const double u = parent().unitsPerPixel();
    setSize(std::ceil(width) * u, std::ceil(metrics.height()) * u);
}

void Label::paint(Canvas& canvas) const {
    const QRectF r = designRect();
    if (!transparent_)
        canvas.fill(r, backColor_);
    // An opaque label without text has still filled its background by this point.
    if (caption_.isEmpty())
        return;
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    flags |= alignment_ == Alignment::Right    ? Qt::AlignRight
             : alignment_ == Alignment::Center ? Qt::AlignHCenter
                                               : Qt::AlignLeft;
    canvas.drawText(r, flags, qfont_, foreColor_, caption_);
}

} // namespace platform
