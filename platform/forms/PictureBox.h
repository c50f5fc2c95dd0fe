// A picture box: a windowed container with its own scale and a persistent drawing surface.
#pragma once

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/pixels/Fonts.h"
#include "platform/pixels/Picture.h"

#include <QColor>
#include <QImage>
#include <array>

namespace platform {

enum class ScaleMode { Twips, Pixels };

class PictureBox final : public Control, public Container {
public:
    PictureBox(Container& parent, QString name, int index = -1);

    // Container
    Form& form() override { return Control::form(); }
    double unitsPerPixel() const override { return scaleMode_ == ScaleMode::Twips ? TwipsPerPixel : 1.0; }
    QPointF originPx() const override { return designRect().topLeft(); }
    const Control* asControl() const override { return this; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    // The inner size in the box's own units.
    double scaleWidth() const { return designRect().width() * unitsPerPixel(); }
    double scaleHeight() const { return designRect().height() * unitsPerPixel(); }

    QColor backColor() const { return backColor_; }
    void setBackColor(QColor color);
    const PicturePtr& picture() const { return picture_; }
    // The picture lies on the surface at the top-left corner; clearing keeps it.
    void setPicture(PicturePtr picture);
    // Sizes the box to its picture, as a box with auto size does.
    void sizeToPicture();

    // The persistent surface at the device's resolution (its pixel ratio is the form's surface scale). Made when
    // first used, so that a box not yet shown nor drawn on holds no pixels.
    QImage& surface();
    const QImage& surface() const;
    // Clears the surface to the back colour and the picture, and puts the print position at the origin.
    void cls();
    // Frees the surface's pixels, drawing included; it is made again, cleared, when next used.
    void releaseSurface();
    // Marks the surface changed; it shows at the next paint.
    void surfaceChanged() { invalidate(); }
    // Marks `area` of the surface, in the box's units, changed.
    void surfaceChanged(const QRectF& area);

    // Drawing in the box's units, onto the surface.
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width; }
    QColor foreColor() const { return foreColor_; }
    void setForeColor(QColor color) { foreColor_ = color; }
    double fontSize() const { return font_.points; }
    void setFontSize(double points) { font_.points = points; }
    void line(double x1, double y1, double x2, double y2, QColor color);
    double currentX = 0;
    double currentY = 0;
    // Prints `text` with its top-left corner at the print position.
    void print(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // The box's left and right ends fade into its back colour over `width` design pixels, above its children: a
    // strip sliding through comes in and goes out softly.
    void setEdgeFade(double width);
    // The part of visibleRect() where the children show as they are, no fade painted over them.
    QRectF plainRect() const;
    // The colour the box shows where its children leave it bare, when that is all it shows there: it has no picture,
    // nothing was drawn on it since it was cleared, and its back colour is opaque. Invalid otherwise.
    QColor bareColour() const;
    // What end `end` (0 left, 1 right) lays over the children: its back colour, premultiplied, `size` device
    // pixels.
    const QImage& fadeOverlay(std::size_t end, QSize size) const;

    bool windowed() const override { return true; }
    void paint(Canvas& canvas) const override;
    bool coversOpaquely(const QRectF& area) const override;

protected:
    void resized() override;

private:
    QPointF toPx(double x, double y) const { return {x / unitsPerPixel(), y / unitsPerPixel()}; }
    // Where the surface lies, in design pixels: the box's rectangle up to the rounding of the surface's size.
    QRectF surfaceRect() const;
    QSize surfaceSize(double scale) const;
    // Whether the box has been cleared: it then shows its surface, made or not.
    bool hasSurface() const;
    void makeSurface() const;
    // The back colour and the picture, over the whole surface.
    void fillSurface() const;
    // The faded ends, left and right, in design pixels.
    std::array<QRectF, 2> fadedEnds() const;
    void paintFades(Canvas& canvas) const;

    ScaleMode scaleMode_ = ScaleMode::Twips;
    QColor backColor_ = Qt::white;
    PicturePtr picture_;
    mutable QImage surface_;
    // Cleared, but its surface not made yet: it is only the back colour and the picture.
    mutable bool unmade_ = false;
    // Handed out to be drawn on since it was last filled with the back colour and the picture.
    mutable bool drawnOn_ = false;
    int drawWidth_ = 1;
    QColor foreColor_ = Qt::black;
    FontSpec font_{"MS Sans Serif", 8.25};
    double fade_ = 0;
    // The two ends' overlays at the device's resolution, made again when their size or the back colour changes.
    mutable std::array<QImage, 2> fadeImages_;
};

} // namespace platform
