// Carried fonts, registered only where the machine lacks them: installed fonts stay the first choice.
#include "platform/pixels/CarriedFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

struct CarriedFont {
    const char* family;
    const char* resource;
};

// A Latin face for the numbers and a Chinese one, which also covers Latin, for everything else.
constexpr CarriedFont Carried[] = {
    {"DejaVu Sans", ":/kivora/fonts/DejaVuSans.ttf"},
    {"WenQuanYi Micro Hei", ":/kivora/fonts/wqy-microhei.ttc"},
};

} // namespace

int provideMissingFonts() {
    const QStringList installed = QFontDatabase::families();
    int registered = 0;
    for (const CarriedFont& font : Carried) {
        if (!installed.contains(QString::fromLatin1(font.family)) &&
            QFontDatabase::addApplicationFont(QString::fromLatin1(font.resource)) >= 0)
            ++registered;
    }
    return registered;
}

void ensureCarriedFonts() {
    static const int registered = provideMissingFonts();
    (void)registered;
}

} // namespace platform
