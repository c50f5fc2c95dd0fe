// The few file-system calls a crash-safe save needs beyond what QFile offers.
#pragma once

#include <QFile>
#include <QString>

namespace ranking {

// Pushes the file's written bytes down to the disk.
bool SyncToDisk(QFile& file);

// Moves `from` over `to` in one step: any reader sees either the old or the new `to`.
bool ReplaceFile(const QString& from, const QString& to);

// Makes a rename in the folder of `path` survive a power cut. Best effort: not every file system can.
void SyncFolderOf(const QString& path);

} // namespace ranking
