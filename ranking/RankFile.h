// Loading and saving rank.dat.
#pragma once

#include <QString>

#include "ranking/RankTables.h"

namespace ranking {

// Reads the tables from `path`. True when the file was read to its end or to its tenth accepted line (a file
// without any accepted line leaves the tables as they were); False when it is missing, unreadable, too big to be
// a rank file, or holds a number that does not fit. Rows taken before a failure keep their new values.
bool LoadRanks(RankTables& tables, const QString& path);

// Writes the tables to `path` so that a crash at any moment leaves either the old or the new file. False, with
// the old file untouched, when it cannot be written (read-only folder or file, full disk). Never throws.
bool SaveRanks(const RankTables& tables, const QString& path);

} // namespace ranking
