// rank.dat on disk: bounded reading of untrusted bytes, and a save that is synced and then renamed over the old
// file, taking turns with other copies of the game that share the folder and never replacing what it could not
// read.
#include "ranking/RankFile.h"
#include "ranking/GameResultRules.h"
#include "ranking/RankCodec.h"

#include "platform/files/DurableFile.h"
#include "platform/files/FilePaths.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"

#include <QDateTime>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ranking {
namespace {

// Ten rows of names capped at 255 characters take about 10 KiB; 1 MiB leaves room for hand-edited files and
// still bounds the work any planted file can cause.
constexpr qsizetype MaxRankFileBytes = 1 << 20;

// What the save found at the rank file's name. Only Refused, bytes read and found no rank file, is an unreadable
// file; a name the game could not open or read (no descriptor left, an I/O error, another user's link) may hold
// good tables and stays as it is.
enum class OnDisk { Loaded, Missing, Refused, Failed };

struct RankFileRead {
    OnDisk state = OnDisk::Failed;
    int error = 0;
    platform::FileOwnership ownership;
};

RankFileRead ReadRanks(RankTables& tables, const QString& path) {
    const platform::FileRead read = platform::readRegularFile(path, MaxRankFileBytes, platform::Links::FollowTrusted);
    if (read.error != 0)
        return {read.error == ENOENT && !platform::fileExists(path) ? OnDisk::Missing : OnDisk::Failed, read.error, {}};
    bool loaded = false;
    if (read.complete) {
        loaded = ParseRankText(tables, read.bytes).has_value();
    } else {
        // Too big: the whole lines within the bound still count, but only ten of them make a readable file.
        const QByteArrayView head(read.bytes);
        loaded = ParseRankText(tables, head.first(head.lastIndexOf('\r') + 1)) == RankLines;
    }
    return {loaded ? OnDisk::Loaded : OnDisk::Refused, 0, read.ownership};
}

// A read-only rank.dat means its owner wants it kept; replacing it by a rename would ignore that.
bool IsReadOnly(const QByteArray& path) {
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0 || ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0;
}

void ReportFailedSave(const QString& path, const char* reason) {
    qWarning("kivora: the rank tables could not be saved to %s: %s", qPrintable(path), reason);
}

// Moves a file the game could not read out of the way of the save, so that nothing its player had is lost.
bool KeepUnreadable(const QString& path) {
    const QString suffix =
        QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString kept = platform::renameAside(path, suffix);
    if (kept.isEmpty())
        return false;
    qWarning("kivora: %s could not be read; it is kept as %s", qPrintable(path), qPrintable(kept));
    return true;
}

// `onDisk` with the new row inserted by the rule a game's result follows; the highlight goes with the row.
RankTables WithNewRow(RankTables onDisk, RankTables tables, RankSide side, int row) {
    const RankColumns ours = ColumnsOf(tables, side);
    onDisk.RankHighlightKind = 0;
    onDisk.RankHighlightRow = 0;
    if (EntersTable(onDisk, side, ours.yields[row])) {
        const int at = InsertRank(onDisk, side, ours.yields[row], ours.amounts[row]);
        ColumnsOf(onDisk, side).names[at] = ours.names[row];
        onDisk.RankHighlightKind = tables.RankHighlightKind;
        onDisk.RankHighlightRow = std::int16_t(at);
    }
    return onDisk;
}

// The new file takes `like`'s owner and permissions when given, else those of the regular file it replaces.
bool Save(const RankTables& tables, const QString& path, const std::optional<platform::FileOwnership>& like) {
    const QByteArray text = RankFileText(tables);
    if (text.isEmpty()) {
        ReportFailedSave(path, "the text encoding is missing");
        return false;
    }
    if (IsReadOnly(platform::pathBytes(path))) {
        ReportFailedSave(path, "the file is read-only");
        return false;
    }
    const int error = platform::replaceFileDurably(path, text, like);
    if (error != 0) {
        ReportFailedSave(path, std::strerror(error));
        return false;
    }
    return true;
}

} // namespace

bool LoadRanks(RankTables& tables, const QString& path) {
    return ReadRanks(tables, path).state == OnDisk::Loaded;
}

bool SaveRanks(const RankTables& tables, const QString& path) {
    return Save(tables, path, std::nullopt);
}

bool SaveNewRank(RankTables& tables, const QString& path, RankSide side, int row) {
    const platform::FolderLock lock(platform::folderOf(path));
    if (IsReadOnly(platform::pathBytes(path))) {
        ReportFailedSave(path, "the file is read-only");
        return false;
    }
    RankTables onDisk;
    const RankFileRead read = ReadRanks(onDisk, path);
    switch (read.state) {
    case OnDisk::Missing:
        return Save(tables, path, std::nullopt);
    case OnDisk::Loaded:
        tables = WithNewRow(onDisk, tables, side, row);
        return Save(tables, path, read.ownership);
    case OnDisk::Refused:
        // A file that can be neither read nor kept under another name is still its player's: it is not replaced.
        if (!KeepUnreadable(path)) {
            ReportFailedSave(path, "it could not be read, and not be kept under another name");
            return false;
        }
        return Save(tables, path, read.ownership);
    case OnDisk::Failed:
        break;
    }
    const QByteArray reason = QByteArrayLiteral("it could not be read again (") + std::strerror(read.error) + ')';
    ReportFailedSave(path, reason.constData());
    return false;
}

} // namespace ranking
