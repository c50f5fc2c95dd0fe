// Runs of equal columns in a picture, found once per picture: two parts of it within one run look the same.
#pragma once

#include <QImage>
#include <vector>

namespace platform {

class ColumnRuns {
public:
    // Whether columns [a, a + width) and [b, b + width) of `picture` (32-bit pixels) lie in one run of equal columns.
    bool sameColumns(const QImage& picture, int a, int b, int width);

private:
    qint64 picture_ = 0;
    // For each column, the first column of the run it belongs to.
    std::vector<int> runStart_;
};

} // namespace platform
