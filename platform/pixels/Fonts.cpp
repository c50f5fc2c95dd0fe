// Font table: the faces the screens name, mapped to fonts from Debian's packages.
#include "platform/pixels/Fonts.h"

#include "platform/pixels/CarriedFonts.h"

#include <QHash>
#include <cmath>

namespace platform {

namespace {

struct Face {
    const char* family;
    int weight; // QFont::Weight; "Arial Black" is a heavy face of its own
};

Face faceFor(const QString& name) {
    static const QHash<QString, Face> table{
        {QStringLiteral("Verdana"), {"DejaVu Sans", QFont::Normal}},
        {QStringLiteral("Arial"), {"Liberation Sans", QFont::Normal}},
        {QStringLiteral("Arial Black"), {"DejaVu Sans", QFont::Black}},
        {QStringLiteral("宋体"), {"AR PL UMing CN", QFont::Normal}},
        {QStringLiteral("MS Sans Serif"), {"DejaVu Sans", QFont::Normal}},
        {QStringLiteral("黑体"), {"WenQuanYi Micro Hei", QFont::Normal}},
    };
    return table.value(name, Face{"DejaVu Sans", QFont::Normal});
}

} // namespace

QFont makeFont(const FontSpec& spec) {
    ensureCarriedFonts();
    const Face face = faceFor(spec.family);
    QFont font(QString::fromLatin1(face.family));
    // Chinese text falls back to a CJK face when the chosen one lacks the glyphs.
    font.setFamilies(
        {QString::fromLatin1(face.family), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("AR PL UMing CN")});
    // Points at 96 pixels to the inch, the resolution the screens are designed for.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * 96.0 / 72.0))));
    font.setWeight(spec.bold ? QFont::Bold : static_cast<QFont::Weight>(face.weight));
    if (face.weight == QFont::Black)
        font.setWeight(QFont::Black);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace platform
