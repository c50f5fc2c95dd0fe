// The movie source parser: one directive per line, a picture's SVG between its "picture" line and "end".
#include "tools/moviegen/SourceParser.h"

#include "platform/movie/MovieCodec.h"
#include "tools/moviegen/LayerRepeat.h"
#include "tools/moviegen/SoundSynth.h"
#include "tools/moviegen/SvgRaster.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace moviegen {

namespace {

using platform::movie::Ease;
using platform::movie::KeyFrame;
using platform::movie::Layer;
using platform::movie::LayerKind;
using platform::movie::MovieData;
using platform::movie::ShapeKind;

// Pictures are stored at twice their display size by default, so they stay sharp when the presentation is
// scaled up; large soft pictures (glows) ask for less.
constexpr double DefaultPictureScale = 2.0;

// What a layer takes from an earlier picture block: the position in movie_.pictures and the
// display size, not the pixel size of the scaled PNG.
struct PictureDef {
    int index;
    float width;
    float height;
};

// Splits at whitespace but keeps a double-quoted run as one token without its quotes: text "Big
// win" size 20 gives four tokens.
QStringList tokenize(const QString& line) {
    static const QRegularExpression token(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    QStringList tokens;
    // The start of group 1 is tested, not its text, because an empty quoted string and an
    // unmatched group both read as empty.
    for (const QRegularExpressionMatch& m : token.globalMatch(line))
        tokens << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    return tokens;
}

// Makes one pass over the lines, with tokens_ and at_ as the cursor through the current directive.
// A layer stays open in current_ while its key and repeat lines arrive, and only finishLayer moves
// it into movie_. Order matters: a picture must come before the layers that show it, and the frame
// counts before the layers, which read animationFrames for their default end.
class Parser {
public:
    explicit Parser(const QString& text) : lines_(text.split(QLatin1Char('\n'))) {}

    MovieData run() {
        for (lineNo_ = 0; lineNo_ < lines_.size(); ++lineNo_) {
            const QString line = lines_[lineNo_].trimmed();
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                directive(tokenize(line));
        }
        // The last layer has no following layer line to close it.
        finishLayer();
        if (movie_.frameCount <= 0 || movie_.frameRate <= 0 || movie_.stage.isEmpty())
            fail(QStringLiteral("stage, rate and frames are required"));
        // Encoding and decoding must give back an equal movie. This leaves the format's limits to
        // the codec instead of repeating them here.
        const QByteArray bytes = platform::movie::encodeMovie(movie_);
        if (platform::movie::decodeMovie(bytes) != movie_)
            fail(QStringLiteral("the movie is outside the format's bounds (key frames beyond the last frame?)"));
        return movie_;
    }

private:
    // lineNo_ counts from zero, hence the 1 added. After a picture block it stands on the "end"
    // line, so an SVG that does not parse is reported there.
    [[noreturn]] void fail(const QString& why) const {
        throw SourceError(QStringLiteral("line %1: %2").arg(lineNo_ + 1).arg(why).toStdString());
    }

    // Moves at_ past the token it returns, which is why later error messages look at at_ - 1.
    QString take() {
        if (at_ >= tokens_.size())
            fail(QStringLiteral("a value is missing"));
        return tokens_[at_++];
    }
    float number() {
        bool ok = false;
        const float v = take().toFloat(&ok);
        if (!ok)
            fail(QStringLiteral("a number was expected: ") + tokens_[at_ - 1]);
        return v;
    }
    // Goes through float and drops the fraction: 12.9 gives 12 and -3.5 gives -3. Whole numbers
    // are all exact only up to 16777216.
    int integer() { return int(number()); }
    // Looks at the next token without moving at_, so a list of points can end at the first option
    // word.
    bool nextIsNumber() const {
        bool ok = false;
        return at_ < tokens_.size() && (tokens_[at_].toFloat(&ok), ok);
    }
    // #RRGGBB or #RRGGBBAA.
    QRgb colour() {
        const QString s = take();
        bool ok = false;
        const uint v = s.mid(1).toUInt(&ok, 16);
        if (!s.startsWith(QLatin1Char('#')) || !ok || (s.size() != 7 && s.size() != 9))
            fail(QStringLiteral("a colour #RRGGBB or #RRGGBBAA was expected: ") + s);
        // QRgb holds alpha in its top byte while the source writes it last: #11223380 becomes
        // 0x80112233. Without alpha the colour is opaque: #112233 becomes 0xff112233.
        return s.size() == 7 ? (0xff000000u | v) : ((v & 0xffu) << 24 | v >> 8);
    }

    void directive(const QStringList& tokens) {
        tokens_ = tokens;
        // Token 0 is the directive's name, so operands start at 1. It exists because run passes no
        // blank lines.
        at_ = 1;
        const QString& name = tokens_[0];
        if (name == QLatin1String("stage")) {
            // Read into a local first: C++ does not fix the order in which function arguments are
            // evaluated, so two integer() calls in one argument list could swap width and height.
            const int w = integer();
            movie_.stage = QSize(w, integer());
        } else if (name == QLatin1String("rate")) {
            movie_.frameRate = integer();
        } else if (name == QLatin1String("frames")) {
            movie_.frameCount = integer();
            // Only ever raises the animation length: "frames 60" after "animation 90" leaves 90.
            // An animation line sets the value outright.
            movie_.animationFrames = std::max(movie_.animationFrames, movie_.frameCount);
        } else if (name == QLatin1String("animation")) {
            movie_.animationFrames = integer();
        } else if (name == QLatin1String("background")) {
            movie_.stageColour = colour();
        } else if (name == QLatin1String("sound")) {
            soundDirective();
        } else if (name == QLatin1String("picture")) {
            pictureBlock();
        } else if (name == QLatin1String("layer")) {
            // Must run before layerDirective, which overwrites current_ and repeat_.
            finishLayer();
            layerDirective();
        } else if (name == QLatin1String("key")) {
            keyDirective();
        } else if (name == QLatin1String("repeat")) {
            repeatDirective();
        } else {
            fail(QStringLiteral("unknown directive ") + name);
        }
        // Each branch takes just its own operands, so anything left is an error: "rate 24 30"
        // stops at 30.
        if (at_ < tokens_.size())
            fail(QStringLiteral("unexpected ") + tokens_[at_]);
    }

    void soundDirective() {
        const QString name = take();
        movie_.sound = synthesizeSound(name);
        if (movie_.sound.isEmpty())
            fail(QStringLiteral("unknown sound ") + name);
        if (at_ < tokens_.size() && take() == QLatin1String("at"))
            movie_.soundStartFrame = integer();
    }

    // Takes the header through the token cursor, then moves lineNo_ itself over the SVG, so run
    // never sees those lines as directives.
    void pictureBlock() {
        const QString name = take();
        const int w = integer();
        const int h = integer();
        double scale = DefaultPictureScale;
        if (at_ < tokens_.size() && take() == QLatin1String("scale"))
            scale = number();
        QByteArray svg;
        // Stops on the "end" line, and the loop in run steps past it. Lines go in untrimmed, and
        // one starting with # is SVG here, not a comment.
        for (++lineNo_; lineNo_ < lines_.size() && lines_[lineNo_].trimmed() != QLatin1String("end"); ++lineNo_)
            svg += lines_[lineNo_].toUtf8() + '\n';
        if (lineNo_ == lines_.size())
            fail(QStringLiteral("picture without end"));
        const QByteArray png = rasterizeSvg(svg, w, h, scale);
        if (png.isEmpty())
            fail(QStringLiteral("the SVG of picture ") + name + QStringLiteral(" does not parse"));
        // The size before push_back is the index the new PNG will get, 0 for the first. Reusing a
        // name redirects later layers only, since earlier ones have already copied their index.
        pictures_.insert(name, {int(movie_.pictures.size()), float(w), float(h)});
        movie_.pictures.push_back(png);
    }

    void layerDirective() {
        Layer layer;
        // Frames count from 0, so 90 animation frames give a default end of 89. The value is fixed
        // here: a later frames or animation line does not move it.
        layer.lastFrame = movie_.animationFrames - 1;
        const QString kind = take();
        if (kind == QLatin1String("picture")) {
            const QString name = take();
            if (!pictures_.contains(name))
                fail(QStringLiteral("unknown picture ") + name);
            layer.kind = LayerKind::Picture;
            layer.picture = pictures_[name].index;
            layer.width = pictures_[name].width;
            layer.height = pictures_[name].height;
        } else if (kind == QLatin1String("text")) {
            layer.kind = LayerKind::Text;
            layer.text = take();
        } else if (kind == QLatin1String("query")) {
            layer.kind = LayerKind::Text;
            layer.fromQuery = true;
        } else {
            // Any other word is tried as a shape, and shapeGeometry rejects unknown ones.
            shapeGeometry(kind, layer);
        }
        layerOptions(layer);
        // Held back until its key and repeat lines have been read. The fresh RepeatSpec keeps the
        // previous layer's repeat settings from carrying over.
        current_ = layer;
        repeat_ = RepeatSpec{};
    }

    void shapeGeometry(const QString& kind, Layer& layer) {
        static const QHash<QString, ShapeKind> shapes{{QStringLiteral("rect"), ShapeKind::Rect},
                                                      {QStringLiteral("ellipse"), ShapeKind::Ellipse},
                                                      {QStringLiteral("line"), ShapeKind::Line},
                                                      {QStringLiteral("polygon"), ShapeKind::Polygon}};
        if (!shapes.contains(kind))
            fail(QStringLiteral("unknown layer kind ") + kind);
        layer.kind = LayerKind::Shape;
        layer.shape = shapes[kind];
        if (layer.shape == ShapeKind::Rect || layer.shape == ShapeKind::Ellipse) {
            layer.width = number();
            layer.height = number();
            return;
        }
        while (nextIsNumber()) {
            const float x = number();
            layer.points.emplace_back(x, number());
        }
    }

    // Options apply from left to right and a later one wins. Since fill sets both fill colours,
    // fill2 has to follow it: "fill2 #000000 fill #ffffff" leaves both white.
    void layerOptions(Layer& layer) {
        while (at_ < tokens_.size()) {
            const QString option = take();
            if (option == QLatin1String("from"))
                layer.firstFrame = integer();
            else if (option == QLatin1String("to"))
                layer.lastFrame = integer();
            else if (option == QLatin1String("size"))
                layer.pixelSize = number();
            else if (option == QLatin1String("colour"))
                layer.colour = colour();
            else if (option == QLatin1String("outline"))
                layer.outline = colour();
            else if (option == QLatin1String("bold"))
                layer.bold = true;
            else if (option == QLatin1String("width"))
                layer.maxWidth = number();
            else if (option == QLatin1String("card") && layer.kind == LayerKind::Text) {
                // A text layer keeps its card size in width and height, while the width option
                // sets maxWidth. On other kinds of layer, card ends in the unknown option error.
                layer.width = number();
                layer.height = number();
            } else if (option == QLatin1String("fill"))
                layer.fill = layer.fill2 = colour();
            else if (option == QLatin1String("fill2"))
                layer.fill2 = colour();
            else if (option == QLatin1String("stroke")) {
                layer.stroke = colour();
                layer.strokeWidth = number();
            } else if (option == QLatin1String("radius")) {
                layer.radius = number();
                // On a shape layer the radius also changes the shape; on text and picture layers
                // it is only stored.
                if (layer.kind == LayerKind::Shape)
                    layer.shape = ShapeKind::RoundedRect;
            } else
                fail(QStringLiteral("unknown layer option ") + option);
        }
    }

    void keyDirective() {
        if (!current_)
            fail(QStringLiteral("key outside a layer"));
        // A key starts as a copy of the one before, so a line names only what changes: after "key
        // 0 x 10 y 20", "key 12 x 50" keeps y at 20. The ease is not inherited and returns to
        // linear.
        KeyFrame k = current_->keys.empty() ? KeyFrame{} : current_->keys.back();
        k.frame = integer();
        k.ease = Ease::Linear;
        static const QHash<QString, Ease> eases{{QStringLiteral("linear"), Ease::Linear},
                                                {QStringLiteral("in"), Ease::In},
                                                {QStringLiteral("out"), Ease::Out},
                                                {QStringLiteral("inout"), Ease::InOut}};
        while (at_ < tokens_.size()) {
            // For ease the name after it is checked before it is taken. value() gives an empty
            // string past the end, so a missing or unknown name reaches the error below.
            const QString field = take();
            if (field == QLatin1String("x"))
                k.x = number();
            else if (field == QLatin1String("y"))
                k.y = number();
            else if (field == QLatin1String("scale"))
                k.scaleX = k.scaleY = number();
            else if (field == QLatin1String("sx"))
                k.scaleX = number();
            else if (field == QLatin1String("sy"))
                k.scaleY = number();
            else if (field == QLatin1String("rot"))
                k.rotation = number();
            else if (field == QLatin1String("alpha"))
                k.opacity = number();
            else if (field == QLatin1String("ease") && eases.contains(tokens_.value(at_)))
                k.ease = eases[take()];
            else
                fail(QStringLiteral("unknown key field ") + field);
        }
        // The frame number is not checked yet; finishLayer tests it on each copy of the layer.
        current_->keys.push_back(k);
    }

    // Only records the settings. The copies are made in finishLayer, so this line may stand
    // before, between or after the layer's keys.
    void repeatDirective() {
        if (!current_)
            fail(QStringLiteral("repeat outside a layer"));
        repeat_.count = integer();
        while (at_ < tokens_.size()) {
            const QString field = take();
            if (field == QLatin1String("frame"))
                repeat_.frameStep = integer();
            else if (field == QLatin1String("x"))
                repeat_.xStep = number();
            else if (field == QLatin1String("y"))
                repeat_.yStep = number();
            else if (field == QLatin1String("rot"))
                repeat_.rotationStep = number();
            else if (field == QLatin1String("scale"))
                repeat_.scaleStep = number();
            else if (field == QLatin1String("jframe"))
                repeat_.frameJitter = integer();
            else if (field == QLatin1String("jx"))
                repeat_.xJitter = number();
            else if (field == QLatin1String("jy"))
                repeat_.yJitter = number();
            else if (field == QLatin1String("jrot"))
                repeat_.rotationJitter = number();
            else if (field == QLatin1String("jscale"))
                repeat_.scaleJitter = number();
            else
                fail(QStringLiteral("unknown repeat field ") + field);
        }
    }

    // Turns the open layer into one or more stored layers. Does nothing when none is open, as at
    // the first layer line.
    void finishLayer() {
        if (!current_)
            return;
        // A layer written without keys gets one with the default values.
        if (current_->keys.empty())
            current_->keys.push_back(KeyFrame{});
        // Depends only on how many layers are already stored, so the same source gives the same
        // seed. Adding a layer higher up changes the seed of those below.
        const auto seed = unsigned(movie_.layers.size());
        // Keys are checked on the repeated copies, not just on the layer as written. With 90
        // animation frames the allowed range is 0 to 89.
        for (Layer& copy : repeatLayer(*current_, repeat_, seed, movie_.animationFrames - 1)) {
            for (const KeyFrame& k : copy.keys)
                if (k.frame < 0 || k.frame >= movie_.animationFrames)
                    fail(QStringLiteral("the layer before this line has a key frame at %1, outside 0 to %2")
                             .arg(k.frame)
                             .arg(movie_.animationFrames - 1));
            movie_.layers.push_back(std::move(copy));
        }
        current_.reset();
    }

    QStringList lines_;
    int lineNo_ = 0;
    QStringList tokens_;
    // Index of the next unread token in tokens_.
    int at_ = 0;
    MovieData movie_;
    QHash<QString, PictureDef> pictures_;
    // The open layer; empty before the first layer line and after finishLayer.
    std::optional<Layer> current_;
    RepeatSpec repeat_;
};

} // namespace

// Each text needs its own Parser, because run adds to movie_ and pictures_ without clearing them.
MovieData parseMovieSource(const QString& text) {
    return Parser(text).run();
}

} // namespace moviegen
