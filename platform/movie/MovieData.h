// The content of a Kivora movie as the encoder writes it and the decoder reads it back.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <vector>

namespace platform::movie {

// How a key frame moves on to the next one.
enum class Ease : std::uint8_t { Linear = 0, In = 1, Out = 2, InOut = 3 };

// Where a layer's origin sits on the stage, and how it is scaled, turned (degrees, clockwise) and faded.
struct KeyFrame {
    int frame = 0;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float opacity = 1;
    Ease ease = Ease::Linear;
    bool operator==(const KeyFrame&) const = default;
};

enum class LayerKind : std::uint8_t { Picture = 1, Text = 2, Shape = 3 };
enum class ShapeKind : std::uint8_t { Rect = 1, RoundedRect = 2, Ellipse = 3, Line = 4, Polygon = 5 };

// One layer; only the fields of its kind matter. Pictures, texts, rectangles and ellipses are centred on the
// layer's origin; lines and polygons are given in coordinates around it.
struct Layer {
    LayerKind kind = LayerKind::Shape;
    int firstFrame = 0; // the layer shows from firstFrame to lastFrame, both included
    int lastFrame = 0;
    std::vector<KeyFrame> keys;

    int picture = 0; // Picture: index into the movie's pictures, drawn into width x height stage pixels
    float width = 0;  // also a text's card, with the shape's radius, fill and stroke; none when 0
    float height = 0;

    QString text; // Text: a fixed text, or the value after "?num=" when fromQuery
    bool fromQuery = false;
    bool bold = false;
    float pixelSize = 12;
    float maxWidth = 0; // wider texts shrink to fit; 0 for no limit
    QRgb colour = 0xff000000;
    QRgb outline = 0; // transparent: no outline

    ShapeKind shape = ShapeKind::Rect;
    float radius = 0; // RoundedRect
    QRgb fill = 0;    // top colour of the fill
    QRgb fill2 = 0;   // bottom colour; equal to fill for a plain fill
    QRgb stroke = 0;  // transparent: no outline
    float strokeWidth = 0;
    std::vector<QPointF> points; // Line (two points) and Polygon

    bool operator==(const Layer&) const = default;
};

struct MovieData {
    QSize stage;
    int frameRate = 0;  // frames per second
    int frameCount = 0; // frames of the timeline, as a player reports them
    // Frames the animation runs once played: a one-frame movie can keep animating after its timeline halts.
    int animationFrames = 0;
    QRgb stageColour = 0;             // transparent: an opaque player shows what lies beneath
    std::vector<QByteArray> pictures; // PNG bytes, shared by the layers that show them
    std::vector<Layer> layers;
    QByteArray sound; // WAV, empty when silent
    int soundStartFrame = 0;
    bool operator==(const MovieData&) const = default;
};

} // namespace platform::movie
