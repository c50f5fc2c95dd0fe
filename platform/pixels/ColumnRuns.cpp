// Runs of equal columns.
#include "platform/pixels/ColumnRuns.h"

namespace platform {

namespace {

// Compares two column spans by run starts instead of pixels. The table is rebuilt when the
// picture's cacheKey changes, so repeated questions about an unchanged picture read no pixels.
bool sameColumn(const QImage& picture, int x, int other) {
    for (int y = 0, rows = picture.height(); y < rows; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (row[x] != row[other])
            return false;
    }
    return true;
}

} // namespace

bool ColumnRuns::sameColumns(const QImage& picture, int a, int b, int width) {
    if (picture.cacheKey() != picture_) {
        picture_ = picture.cacheKey();
        runStart_.assign(std::size_t(picture.width()), 0);
        for (int x = 1; x < picture.width(); ++x)
            runStart_[std::size_t(x)] = sameColumn(picture, x, x - 1) ? runStart_[std::size_t(x - 1)] : x;
    }
    if (width <= 0 || a < 0 || b < 0 || a + width > picture.width() || b + width > picture.width())
        return false;
    const auto start = [&](int x) { return runStart_[std::size_t(x)]; };
    // Columns A A B B B give starts 0 0 2 2 2. With width 2, spans at 2 and 3 match; a span at 1
    // fails, as its last column starts a run at 2.
    return start(a) == start(b) && start(a + width - 1) <= a && start(b + width - 1) <= b;
}

} // namespace platform
