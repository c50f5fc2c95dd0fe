// The text of rank.dat: ten lines "name TAB yield TAB amount", winners first, in GB18030.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "ranking/RankTables.h"

namespace ranking {

constexpr int RankLines = 2 * RankRows;

// Fills rows in file order from the accepted lines of `bytes` and returns how many there were, at most ten.
// Empty when a number does not fit a 32-bit integer; the rows taken before it keep their new values. Lines that
// are not name, TAB, number, TAB, number are skipped.
std::optional<int> ParseRankText(RankTables& tables, QByteArrayView bytes);

// The ten lines of the file, each ending in CR LF; empty only if the platform lacks the encoding.
QByteArray RankFileText(const RankTables& tables);

} // namespace ranking
