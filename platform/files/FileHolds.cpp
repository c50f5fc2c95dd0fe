// Holds on media files: one lock a file, all on a single descriptor of their folder, so that the five or six
// movies a session keeps cost one descriptor, not one each.
#include "platform/files/Files.h"

#include "platform/files/FilePaths.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <set>

namespace platform {

namespace {

// The folder's descriptor and the names held in it. Open-file-description locks belong to the descriptor, not to
// the process, so another descriptor in this process (a test standing in for another copy) sees them too, and
// closing any other descriptor of the folder does not drop them.
struct FolderHolds {
    FileDescriptor folder;
    std::set<QByteArray> names;
};

std::map<QByteArray, FolderHolds>& holds() {
    static std::map<QByteArray, FolderHolds> byFolder;
    return byFolder;
}

// The byte of the folder that stands for file `name`: the same in every copy of the game, so a 64-bit FNV-1a of
// the name's bytes, kept clear of the sign bit.
off_t slotOf(const QByteArray& name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<off_t>(hash >> 2);
}

bool lockSlot(int fd, off_t slot, short type) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = slot;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether a descriptor other than `mine` (none: -1) holds the slot: another copy of the game plays the file.
bool heldElsewhere(const QByteArray& folder, off_t slot, int mine) {
    FileDescriptor probe(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int fd = probe.valid() ? probe.fd() : mine;
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = slot;
    lock.l_len = 1;
    // Out of descriptors the probe is our own one, whose lock was just dropped: it sees the others all the same.
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

struct Split {
    QByteArray folder;
    QByteArray name;
};

Split split(const QString& path) {
    return {pathBytes(folderOf(path)), pathBytes(path).mid(pathBytes(path).lastIndexOf('/') + 1)};
}

} // namespace

void holdFile(const QString& path) {
    const auto [folder, name] = split(path);
    FolderHolds& held = holds()[folder];
    if (held.names.count(name) != 0)
        return;
    if (!held.folder.valid())
        held.folder = FileDescriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (held.folder.valid() && lockSlot(held.folder.fd(), slotOf(name), F_RDLCK))
        held.names.insert(name);
    if (held.names.empty())
        holds().erase(folder);
}

bool releaseAndDelete(const QString& path) {
    const auto [folder, name] = split(path);
    int mine = -1;
    if (auto it = holds().find(folder); it != holds().end()) {
        mine = it->second.folder.fd();
        if (it->second.names.erase(name) != 0)
            lockSlot(mine, slotOf(name), F_UNLCK);
    }
    // Whatever is at the name, a file, a link or a pipe, goes unless another copy holds the name.
    const bool stays = heldElsewhere(folder, slotOf(name), mine);
    if (auto it = holds().find(folder); it != holds().end() && it->second.names.empty())
        holds().erase(it);
    return !stays && deleteFile(path);
}

} // namespace platform
