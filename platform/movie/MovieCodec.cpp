// The binary movie format, version 1 (docs/movie-format.md): a header, the sound track, then the layers.
#include "platform/movie/MovieCodec.h"

#include "platform/movie/ByteReader.h"
#include "platform/movie/MovieFormat.h"
#include "platform/movie/Wav.h"

#include <algorithm>
#include <cstring>

namespace platform::movie {

namespace {

// Turns a MovieData into a flat little-endian byte string and back. Writer and reader are mirror
// images: each write function emits fields in exactly the order its read counterpart takes them,
// so a change to one side needs the same change on the other. Decoding goes through one ByteReader
// whose failure sticks, which lets the functions read several fields and test ok() afterwards.
// Header values are decoded first because the layers are checked against them.
class ByteWriter {
public:
    void u8(std::uint32_t v) { out.append(char(v & 0xff)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    // Low half first, so 0x12345678 goes out as 78 56 34 12; u8 masks its argument, which is why
    // the shifted values need no masking here.
    void u32(std::uint32_t v) {
        u16(v);
        u16(v >> 16);
    }
    void f32(float v) {
        std::uint32_t raw;
        // Copies the bit pattern rather than converting the value, matching ByteReader::f32: 1.0f
        // is 0x3f800000 and goes out as 00 00 80 3f.
        std::memcpy(&raw, &v, sizeof raw);
        u32(raw);
    }
    void block(const QByteArray& bytes) {
        u32(static_cast<std::uint32_t>(bytes.size()));
        out.append(bytes);
    }
    QByteArray out;
};

// Bits of a text layer's flag byte: a query text on a card is 1 | 4 = 5. readText refuses any
// other bit, so a new flag has to be added to its mask too.
constexpr int TextFromQuery = 1;
constexpr int TextBold = 2;
constexpr int TextCard = 4;

// Decides on writing whether the card fields are present, and on reading whether a flagged card
// has a usable size; both sides must share this test.
bool hasCard(const Layer& layer) {
    return layer.width > 0 && layer.height > 0;
}

void writeKeys(ByteWriter& w, const std::vector<KeyFrame>& keys) {
    w.u16(static_cast<std::uint32_t>(keys.size()));
    for (const KeyFrame& k : keys) {
        w.u16(k.frame);
        for (float v : {k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.opacity})
            w.f32(v);
        w.u8(static_cast<std::uint8_t>(k.ease));
    }
}

void writeLayer(ByteWriter& w, const Layer& layer) {
    w.u8(static_cast<std::uint8_t>(layer.kind));
    w.u16(layer.firstFrame);
    w.u16(layer.lastFrame);
    switch (layer.kind) {
    case LayerKind::Picture:
        w.f32(layer.width);
        w.f32(layer.height);
        w.u16(layer.picture);
        break;
    case LayerKind::Text: {
        w.u8((layer.fromQuery ? TextFromQuery : 0) | (layer.bold ? TextBold : 0) | (hasCard(layer) ? TextCard : 0));
        w.f32(layer.pixelSize);
        w.f32(layer.maxWidth);
        w.u32(layer.colour);
        w.u32(layer.outline);
        if (hasCard(layer)) {
            for (float v : {layer.width, layer.height, layer.radius})
                w.f32(v);
            w.u32(layer.fill);
            w.u32(layer.stroke);
            w.f32(layer.strokeWidth);
        }
        // The length counts UTF-8 bytes, not characters: "é" is one character but two bytes.
        // Unlike block(), it takes 16 bits.
        const QByteArray utf8 = layer.text.toUtf8();
        w.u16(static_cast<std::uint32_t>(utf8.size()));
        w.out.append(utf8);
        break;
    }
    case LayerKind::Shape:
        w.u8(static_cast<std::uint8_t>(layer.shape));
        w.u32(layer.fill);
        w.u32(layer.fill2);
        w.u32(layer.stroke);
        w.f32(layer.strokeWidth);
        // Points and size exclude each other in the file, so readShape must branch on the same two
        // kinds.
        if (layer.shape == ShapeKind::Line || layer.shape == ShapeKind::Polygon) {
            w.u16(static_cast<std::uint32_t>(layer.points.size()));
            for (const QPointF& p : layer.points) {
                w.f32(static_cast<float>(p.x()));
                w.f32(static_cast<float>(p.y()));
            }
        } else {
            w.f32(layer.width);
            w.f32(layer.height);
            w.f32(layer.radius);
        }
        break;
    }
    writeKeys(w, layer.keys);
}

// Reads a count in [min, max]; outside it the reader fails.
int boundedCount(ByteReader& in, std::uint32_t value, int min, int max) {
    // A failed reader hands in 0 and gets 0 back, even where min is 0, so loops and sizes driven
    // by the result come to nothing.
    if (value < std::uint32_t(min) || value > std::uint32_t(max))
        in.fail();
    return in.ok() ? static_cast<int>(value) : 0;
}

bool readKeys(ByteReader& in, Layer& layer, int animationFrames) {
    const int count = boundedCount(in, in.u16(), 1, Limits::KeysPerLayer);
    // Starting at -1 allows a key on frame 0. Frames must then rise strictly: 0, 5, 5 is refused
    // at the third key.
    int previous = -1;
    for (int i = 0; i < count && in.ok(); ++i) {
        KeyFrame k;
        k.frame = in.u16();
        k.x = in.f32(Limits::Coordinate);
        k.y = in.f32(Limits::Coordinate);
        k.scaleX = in.f32(Limits::Scale);
        k.scaleY = in.f32(Limits::Scale);
        k.rotation = in.f32(Limits::Coordinate);
        k.opacity = in.f32(1.0f);
        const std::uint8_t ease = in.u8();
        // f32 bounds only the magnitude, so the sign of the opacity is checked here, leaving 0 to
        // 1. Negative scales and rotations pass.
        if (k.frame <= previous || k.frame >= animationFrames || k.opacity < 0 || ease > 3)
            in.fail();
        k.ease = static_cast<Ease>(ease);
        previous = k.frame;
        layer.keys.push_back(k);
    }
    return in.ok();
}

bool readPicture(ByteReader& in, Layer& layer, int pictures) {
    layer.width = in.f32(Limits::Coordinate);
    layer.height = in.f32(Limits::Coordinate);
    layer.picture = in.u16();
    return in.ok() && layer.width > 0 && layer.height > 0 && layer.picture < pictures;
}

bool readText(ByteReader& in, Layer& layer) {
    const std::uint8_t flags = in.u8();
    layer.fromQuery = flags & TextFromQuery;
    layer.bold = flags & TextBold;
    layer.pixelSize = in.f32(Limits::PixelSize);
    layer.maxWidth = in.f32(Limits::Coordinate);
    layer.colour = in.u32();
    layer.outline = in.u32();
    const bool card = flags & TextCard;
    if (card) {
        layer.width = in.f32(Limits::Coordinate);
        layer.height = in.f32(Limits::Coordinate);
        layer.radius = in.f32(Limits::Coordinate);
        // A card stores a single colour; setting both ends of the fill to it makes the fill plain.
        layer.fill = layer.fill2 = in.u32();
        layer.stroke = in.u32();
        layer.strokeWidth = in.f32(Limits::StrokeWidth);
    }
    const std::uint16_t size = in.u16();
    layer.text = QString::fromUtf8(in.bytes(size, Limits::TextBytes));
    // Without a card, radius and strokeWidth keep their default 0 and pass. The pixel size has to
    // be at least 1, which also refuses negative ones.
    return in.ok() && (flags & ~(TextFromQuery | TextBold | TextCard)) == 0 && layer.pixelSize >= 1 &&
           layer.maxWidth >= 0 && (!card || hasCard(layer)) && layer.radius >= 0 && layer.strokeWidth >= 0;
}

bool readShape(ByteReader& in, Layer& layer) {
    const std::uint8_t shape = in.u8();
    // Checked before the cast, so layer.shape always names a known kind; the 0 of a failed read is
    // refused here as well.
    if (shape < std::uint8_t(ShapeKind::Rect) || shape > std::uint8_t(ShapeKind::Polygon))
        return false;
    layer.shape = static_cast<ShapeKind>(shape);
    layer.fill = in.u32();
    layer.fill2 = in.u32();
    layer.stroke = in.u32();
    layer.strokeWidth = in.f32(Limits::StrokeWidth);
    if (layer.shape == ShapeKind::Line || layer.shape == ShapeKind::Polygon) {
        const bool line = layer.shape == ShapeKind::Line;
        // A line has exactly 2 points, a polygon 3 to 1024.
        const int count = boundedCount(in, in.u16(), line ? 2 : 3, line ? 2 : Limits::PointsPerShape);
        for (int i = 0; i < count && in.ok(); ++i) {
            const float x = in.f32(Limits::Coordinate);
            const float y = in.f32(Limits::Coordinate);
            layer.points.emplace_back(x, y);
        }
    } else {
        layer.width = in.f32(Limits::Coordinate);
        layer.height = in.f32(Limits::Coordinate);
        layer.radius = in.f32(Limits::Coordinate);
    }
    return in.ok() && layer.strokeWidth >= 0 && layer.width >= 0 && layer.height >= 0 && layer.radius >= 0;
}

bool readLayer(ByteReader& in, Layer& layer, const MovieData& movie) {
    const int animationFrames = movie.animationFrames;
    const std::uint8_t kind = in.u8();
    layer.firstFrame = in.u16();
    layer.lastFrame = in.u16();
    // lastFrame is itself shown, so with 100 animation frames it can be 99 at most.
    if (!in.ok() || layer.firstFrame > layer.lastFrame || layer.lastFrame >= animationFrames)
        return false;
    // An unknown kind matches no case below, leaving ok false, and the layer is refused.
    layer.kind = static_cast<LayerKind>(kind);
    bool ok = false;
    switch (layer.kind) {
    case LayerKind::Picture:
        ok = readPicture(in, layer, int(movie.pictures.size()));
        break;
    case LayerKind::Text:
        ok = readText(in, layer);
        break;
    case LayerKind::Shape:
        ok = readShape(in, layer);
        break;
    }
    return ok && readKeys(in, layer, animationFrames);
}

} // namespace

// Checks nothing against Limits: the caller has to keep to them for the bytes to decode again.
QByteArray encodeMovie(const MovieData& movie) {
    ByteWriter w;
    w.out.append(Magic, sizeof Magic);
    w.u16(FormatVersion);
    w.u16(0); // flags, none defined yet
    w.u16(movie.stage.width());
    w.u16(movie.stage.height());
    w.u16(movie.frameRate);
    w.u16(movie.frameCount);
    w.u16(movie.animationFrames);
    w.u32(movie.stageColour);
    w.u16(movie.soundStartFrame);
    w.block(movie.sound);
    w.u16(static_cast<std::uint32_t>(movie.pictures.size()));
    for (const QByteArray& png : movie.pictures)
        w.block(png);
    w.u16(static_cast<std::uint32_t>(movie.layers.size()));
    for (const Layer& layer : movie.layers)
        writeLayer(w, layer);
    return w.out;
}

std::optional<MovieData> decodeMovie(QByteArrayView bytes) {
    if (bytes.size() > Limits::FileBytes || bytes.size() < qsizetype(sizeof Magic) ||
        std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return std::nullopt;
    ByteReader in(bytes.sliced(sizeof Magic));
    if (in.u16() != FormatVersion || in.u16() != 0)
        return std::nullopt;
    MovieData movie;
    const int width = boundedCount(in, in.u16(), 1, Limits::StageSide);
    const int height = boundedCount(in, in.u16(), 1, Limits::StageSide);
    movie.stage = QSize(width, height);
    movie.frameRate = boundedCount(in, in.u16(), 1, Limits::FrameRate);
    movie.frameCount = boundedCount(in, in.u16(), 1, Limits::Frames);
    // At 38 frames a second the upper bound is 38 * 60 = 2280. A timeline longer than the bound
    // leaves no valid value: at 10 a second, 700 frames exceed 600, and the movie is refused.
    movie.animationFrames =
        boundedCount(in, in.u16(), movie.frameCount, std::min(Limits::Frames, movie.frameRate * Limits::Seconds));
    movie.stageColour = in.u32();
    movie.soundStartFrame = boundedCount(in, in.u16(), 0, movie.animationFrames - 1);
    const std::uint32_t soundSize = in.u32();
    // toByteArray copies, so the movie doesn't depend on the caller's buffer. bytes() checks the
    // declared size against what remains before anything is copied.
    movie.sound = in.bytes(soundSize, Limits::SoundBytes).toByteArray();
    // Empty sound means a silent movie and skips the WAV check.
    if (!in.ok() || (!movie.sound.isEmpty() && !parseWav(movie.sound)))
        return std::nullopt;
    const int pictures = boundedCount(in, in.u16(), 0, Limits::Pictures);
    for (int i = 0; i < pictures && in.ok(); ++i) {
        const std::uint32_t size = in.u32();
        movie.pictures.push_back(in.bytes(size, Limits::FileBytes).toByteArray());
    }
    const int layers = boundedCount(in, in.u16(), 0, Limits::Layers);
    movie.layers.resize(layers);
    std::size_t points = 0;
    for (Layer& layer : movie.layers) {
        if (!in.ok() || !readLayer(in, layer, movie))
            return std::nullopt;
        // The bound per shape alone would let 512 layers hold 524288 points; the total stops at
        // 16384, or 16 full polygons.
        points += layer.points.size();
        if (points > std::size_t(Limits::PointsPerMovie))
            return std::nullopt;
    }
    // Catches a failed picture or layer count, which leaves the loop above with nothing to run,
    // and refuses bytes left over after the last layer.
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    return movie;
}

} // namespace platform::movie
