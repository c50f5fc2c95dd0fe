// rank.dat on disk: bounded reading of untrusted bytes, and a save that is synced and then renamed over the old
// file, taking turns with other copies of the game that share the folder.
#include "ranking/RankFile.h"
#include "ranking/GameResultRules.h"
#include "ranking/RankCodec.h"

#include "platform/files/DurableFile.h"
#include "platform/files/FilePaths.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"

#include <QDateTime>
#include <QFile>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ranking {
namespace {

// Ten rows of names capped at 255 characters take about 10 KiB; 1 MiB leaves room for hand-edited files and
// still bounds the work any planted file can cause.
constexpr std::int64_t MaxRankFileBytes = 1 << 20;

// A read-only rank.dat means its owner wants it kept; replacing it by a rename would ignore that.
bool IsReadOnly(const QByteArray& path) {
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0 || ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0;
}

bool IsRegularFile(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void ReportFailedSave(const QString& path, const char* reason) {
    qWarning("kivora: the rank tables could not be saved to %s: %s", qPrintable(path), reason);
}

// Moves a file the game could not read out of the way of the save, so that nothing its player had is lost.
void KeepUnreadable(const QString& path) {
    const QString suffix =
        QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString kept = platform::renameAside(path, suffix);
    if (!kept.isEmpty())
        qWarning("kivora: %s could not be read; it is kept as %s", qPrintable(path), qPrintable(kept));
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

} // namespace

bool LoadRanks(RankTables& tables, const QString& path) {
    // A folder, pipe or device is no rank file and may never end.
    platform::FileDescriptor descriptor = platform::openRegularFile(path, O_RDONLY, platform::Links::Follow);
    QFile file;
    if (!descriptor.valid() || !file.open(descriptor.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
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
    if (text.isEmpty()) {
        ReportFailedSave(path, "the text encoding is missing");
        return false;
    }
    if (IsReadOnly(platform::pathBytes(path))) {
        ReportFailedSave(path, "the file is read-only");
        return false;
    }
    const int error = platform::replaceFileDurably(path, text);
    if (error != 0) {
        ReportFailedSave(path, std::strerror(error));
        return false;
    }
    return true;
}

bool SaveNewRank(RankTables& tables, const QString& path, RankSide side, int row) {
    const platform::FolderLock lock(platform::folderOf(path));
    const QByteArray name = platform::pathBytes(path);
    if (IsRegularFile(name) && !IsReadOnly(name)) {
        RankTables onDisk;
        if (LoadRanks(onDisk, path))
            tables = WithNewRow(onDisk, tables, side, row);
        else
            KeepUnreadable(path);
    }
    return SaveRanks(tables, path);
}

} // namespace ranking
