// Large text from glyphs filled once.
#include "platform/pixels/LargeText.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace platform {

bool LargeText::takes(const QFont& font, double scale) {
    // The toolkit keeps glyphs up to this size, in device pixels, and fills the outlines of larger ones each time.
    constexpr double LargestKeptByToolkit = 64;
    return font.pixelSize() > 0 && font.pixelSize() * scale > LargestKeptByToolkit;
}

void LargeText::draw(QPainter& device, const QTransform& toDevice, const QRectF& rect, int flags, const QFont& font,
                     QColor colour, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    QPointF at = rect.topLeft();
    if (flags & Qt::AlignRight)
        at.rx() += rect.width() - line.horizontalAdvance();
    else if (flags & Qt::AlignHCenter)
        at.rx() += (rect.width() - line.horizontalAdvance()) / 2;
    const double scale = toDevice.m11();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
            const Glyph& g = glyph(raw, indexes[i], scale, colour);
            if (!g.image.isNull())
                device.drawImage(toDevice.map(at + positions[i]).toPoint() + g.offset, g.image);
        }
    }
}

const LargeText::Glyph& LargeText::glyph(const QRawFont& font, quint32 index, double scale, QColor colour) {
    // A window gone to another screen draws at another scale: what was filled for the old one goes.
    if (scale != scale_) {
        coverage_.clear();
        glyphs_.clear();
        scale_ = scale;
    }
    const FontKey fontKey{font.familyName(), font.styleName(), font.pixelSize(), font.weight(), int(font.style())};
    const std::tuple key{fontKey, index, colour.rgba()};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    const Glyph& covered = coverage(font, fontKey, index);
    Glyph made{{}, covered.offset};
    if (!covered.image.isNull()) {
        made.image = QImage(covered.image.size(), QImage::Format_ARGB32_Premultiplied);
        made.image.fill(colour);
        QPainter painter(&made.image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, covered.image);
    }
    return glyphs_.emplace(key, std::move(made)).first->second;
}

const LargeText::Glyph& LargeText::coverage(const QRawFont& font, const FontKey& key, quint32 index) {
    if (const auto found = coverage_.find({key, index}); found != coverage_.end())
        return found->second;
    const bool newFont = std::none_of(coverage_.begin(), coverage_.end(),
                                      [&](const auto& kept) { return std::get<0>(kept.first) == key; });
    QPainterPath outline = QTransform::fromScale(scale_, scale_).map(font.pathForGlyph(index));
    // As the toolkit fills text: overlapping contours of a glyph add up.
    outline.setFillRule(Qt::WindingFill);
    Glyph made;
    if (!outline.isEmpty()) {
        const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        made.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        made.image.fill(Qt::transparent);
        QPainter painter(&made.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(outline, Qt::white);
        made.offset = bounds.topLeft();
    }
    const Glyph& kept = coverage_.emplace(std::tuple{key, index}, std::move(made)).first->second;
    // Numbers change from second to second: a font's digits are filled with its first glyph, not each in the
    // moment it first shows.
    if (newFont) {
        for (const quint32 digit : font.glyphIndexesForString(QStringLiteral("0123456789")))
            coverage(font, key, digit);
    }
    return kept;
}

} // namespace platform
