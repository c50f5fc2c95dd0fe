// File operations in the game's folders, safe against planted links, pipes and devices.
#pragma once

#include "platform/files/FileDescriptor.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace platform {

// Attribute values as the program passes them: read-only 1 and hidden 2 combine; 0 and 0x80 mean normal.
// POSIX has no hidden attribute and none is emulated: read-only maps to mode 0444, normal to 0644.
enum FileAttribute { AttrNormal = 0, AttrReadOnly = 1, AttrHidden = 2, AttrNormalExplicit = 0x80 };

// FollowTrusted follows a link as the kernel's protected_symlinks rule does in sticky folders, here in any folder
// that is sticky or writable by all: only a link of the caller's or of the folder's owner. Another user may plant
// links in such a folder, and a link of theirs would lead the caller to a file of the caller's choosing.
enum class Links { Refuse, FollowTrusted };

// Opens `path` with `access` (O_RDONLY, O_WRONLY or O_RDWR) only if it is a regular file; a pipe, device or folder
// is refused without waiting for a peer. The descriptor stays non-blocking: a regular file on a disk ignores that,
// and a kernel interface posing as a file (/proc/kmsg) answers EAGAIN instead of waiting for ever. Invalid when
// refused or when it cannot be opened, with errno telling why: EACCES for a link not followed, EINVAL for what is
// no regular file.
FileDescriptor openRegularFile(const QString& path, int access, Links links);

// Who owns a file and who may read or write it.
struct FileOwnership {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t permissions = 0; // the bits of 0777
};

struct FileRead {
    QByteArray bytes;
    bool complete = false; // the whole file, within the bound
    int error = 0;         // the errno of the open or read that failed, else 0
    FileOwnership ownership;
};

// Reads the regular file at `path` (opened as openRegularFile does), at most `maxBytes` of it, in at most about a
// second: a file that trickles is no file of the game's. `error` is ETIMEDOUT when the time ran out, EAGAIN when
// the file would make the reader wait; then `bytes` holds what came before.
FileRead readRegularFile(const QString& path, qsizetype maxBytes, Links links);

// True when something (a file, a directory or a link, hidden or read-only) is at `path`.
bool fileExists(const QString& path);
// Creates `path` with `bytes` and the given attributes. Never overwrites and never follows a link at `path`.
bool writeNewFile(const QString& path, const QByteArray& bytes, int attributes);
// Changes the attributes of the regular file at `path`. A link, or a file with other hard links, is refused: the
// change would reach a file that is not ours.
bool setFileAttributes(const QString& path, int attributes);
// Removes the file (or link) at `path`; never touches what a link points to.
bool deleteFile(const QString& path);

// Copies of the game that share a folder share its media files: each holds the files it plays, and a copy deletes
// a file only when no other copy holds it. A hold lasts until releaseAndDelete or the end of the process; all the
// holds in one folder share one descriptor.
void holdFile(const QString& path);
// Ends this process's hold on `path` and removes what is there unless another copy holds it; false when it stays.
bool releaseAndDelete(const QString& path);

} // namespace platform
