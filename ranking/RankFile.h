// Loading and saving rank.dat.
#pragma once

#include <QString>

#include "ranking/RankTables.h"

namespace ranking {

// Reads the tables from `path`. True when the file was read to its end or to its tenth accepted line (a file
// without any accepted line leaves the tables as they were); False when it is missing, unreadable, too big to be
// a rank file, or holds a number that does not fit. Only regular files are read, through no link another user
// planted, and never waiting. Rows taken before a failure keep their new values.
bool LoadRanks(RankTables& tables, const QString& path);

// Writes the tables to `path` so that a crash at any moment leaves either the old or the new file, with the old
// file's mode. False, with the old file untouched and the reason on standard error, when it cannot be written
// (read-only folder or file, full disk, a folder in the way). Never throws.
bool SaveRanks(const RankTables& tables, const QString& path);

// Saves the new row `row` of `side`, which a game has just put into `tables`, into what `path` holds now: another
// copy of the game may have saved its own rows there meanwhile. Under a lock on the folder the file is read again,
// the row is inserted into it and the result becomes `tables` (the highlight follows the row), then it is saved.
// A file whose bytes are no rank file is kept under the name rank.dat.unreadable-<date> rather than overwritten,
// and not replaced at all when it cannot be kept so. A file that cannot be opened or read (no descriptor left, an
// I/O error, another user's link, a file that would make the game wait) is left as it is and nothing is saved.
// False, with the reason on standard error, when nothing was saved.
bool SaveNewRank(RankTables& tables, const QString& path, RankSide side, int row);

} // namespace ranking
