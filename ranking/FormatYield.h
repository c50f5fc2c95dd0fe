// The text of a yield given in hundredths of a percent: 1234 reads "12.34%", 1200 "12.0%", -5 "-0.05%".
#pragma once

#include <QString>

namespace ranking {

QString FormatYield(qint32 yield);

} // namespace ranking
