// rank.dat on disk: bounded reading of untrusted bytes, and a save through rank.dat.bak that is synced and then
// renamed over the old file.
#include "ranking/RankFile.h"
#include "ranking/DurableFile.h"
#include "ranking/RankCodec.h"

#include <QFile>
#include <QFileInfo>

namespace ranking {
namespace {

// Ten rows of names capped at 255 characters take about 10 KiB; 1 MiB leaves room for hand-edited files and
// still bounds the work any planted file can cause.
constexpr std::int64_t MaxRankFileBytes = 1 << 20;

// A read-only rank.dat means its owner wants it kept; replacing it by a rename would ignore that.
bool MayReplace(const QString& path) {
    const QFileInfo target(path);
    if (!target.exists())
        return true;
    return target.isWritable() && target.permissions().testFlag(QFileDevice::WriteOwner);
}

} // namespace

bool LoadRanks(RankTables& tables, const QString& path) {
    if (!QFileInfo(path).isFile()) // a folder, pipe or device is no rank file and may never end
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(MaxRankFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (bytes.size() <= MaxRankFileBytes)
        return ParseRankText(tables, bytes).has_value();
    // Too big: the whole lines within the bound still count, but only ten of them make a readable file.
    const QByteArrayView head = QByteArrayView(bytes).first(MaxRankFileBytes);
    const std::optional<int> rows = ParseRankText(tables, head.first(head.lastIndexOf('\r') + 1));
    return rows == RankLines;
}

bool SaveRanks(const RankTables& tables, const QString& path) {
    const QByteArray text = RankFileText(tables);
    if (text.isEmpty() || !MayReplace(path))
        return false;
    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup); // a leftover of an interrupted save is replaced, never appended to
    QFile file(backup);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) // NewOnly: never write through a planted link
        return false;
    const bool written = file.write(text) == text.size() && SyncToDisk(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError || !ReplaceFile(backup, path)) {
        QFile::remove(backup);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

} // namespace ranking
