/* LD_PRELOAD shim that makes one folder behave as read-only (EROFS) or full (ENOSPC), as root cannot otherwise
 * see either, or runs out of descriptors (EMFILE) for the rank file after the start: KIVORA_FSFAULT_DIR names the
 * folder, KIVORA_FSFAULT=erofs|enospc|emfile the fault. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

/* File functions of the C library are redefined here, and preloading makes the program's calls
   reach these first. Each asks whether the configured fault applies to its path or descriptor; if
   so it sets errno and fails without touching the file, and otherwise it passes its arguments to
   the real function through NEXT. Opens are judged by path and flags, changes of names by path,
   and writes of data by the path behind the descriptor. The environment is read again at each
   call. */
enum fault { NO_FAULT, READ_ONLY, DISK_FULL, NO_DESCRIPTORS };

/* Both variables must be set. An unknown kind, or one in capitals, means no fault, and the program
   then runs as usual. */
static enum fault configured_fault(void) {
    const char* kind = getenv("KIVORA_FSFAULT");
    if (!kind || !getenv("KIVORA_FSFAULT_DIR"))
        return NO_FAULT;
    if (strcmp(kind, "erofs") == 0)
        return READ_ONLY;
    if (strcmp(kind, "enospc") == 0)
        return DISK_FULL;
    if (strcmp(kind, "emfile") == 0)
        return NO_DESCRIPTORS;
    return NO_FAULT;
}

/* The path of open file descriptor fd, into buf; false when it has none. */
static int fd_path(int fd, char* buf, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    /* One byte is held back because readlink adds no terminator. */
    const ssize_t n = readlink(link, buf, size - 1);
    if (n < 0)
        return 0;
    buf[n] = '\0';
    return 1;
}

/* Relative names are taken against the working folder; the program under test uses absolute ones anyway. */
static int inside_folder(int dirfd, const char* path) {
    const char* folder = getenv("KIVORA_FSFAULT_DIR");
    /* Room for a base and a name of 4096 bytes each, with the slash between them and the
       terminator. */
    char full[2 * 4096 + 2];
    if (!folder || !path)
        return 0;
    if (path[0] != '/') {
        char base[4096];
        /* The base is the working folder or the one dirfd is open on. If it cannot be found, the
           path counts as outside. */
        if (dirfd == AT_FDCWD ? !getcwd(base, sizeof base) : !fd_path(dirfd, base, sizeof base))
            return 0;
        snprintf(full, sizeof full, "%s/%s", base, path);
        path = full;
    }
    const size_t len = strlen(folder);
    /* The character after the prefix must end the path or a part of it: with /tmp/data as the
       folder, /tmp/data/x is inside and /tmp/database is not. This compares text and resolves no
       links, so the folder must be given as an absolute path without a slash at its end. */
    return strncmp(path, folder, len) == 0 && (path[len] == '\0' || path[len] == '/');
}

/* For a file the path from /proc is absolute. A deleted file shows its old path with " (deleted)"
   added, which still counts as inside. */
static int fd_inside_folder(int fd) {
    char target[4096];
    return fd_path(fd, target, sizeof target) && inside_folder(AT_FDCWD, target);
}

static int refuse(int error) {
    errno = error;
    return -1;
}

/* A read-only folder refuses any change of its names or contents. */
static int changes_refused(int dirfd, const char* path) {
    return configured_fault() == READ_ONLY && inside_folder(dirfd, path);
}

static int opens_for_change(int flags) {
    /* O_RDONLY is 0, so it cannot be tested as a bit and the access mode is masked out and
       compared. Creating or truncating counts as a change even with read-only access. */
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC));
}

/* The real function behind ours, looked up once. */
#define NEXT(name)                                                                                                     \
    ({                                                                                                                 \
        static __typeof__(&name) real_;                                                                                \
        if (!real_)                                                                                                    \
            real_ = (__typeof__(&name))dlsym(RTLD_NEXT, #name);                                                        \
        real_;                                                                                                         \
    })

static mode_t mode_argument(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

/* The mode an open call of the enclosing function passes after its flags, if any. */
#define MODE_AFTER(flags)                                                                                              \
    ({                                                                                                                 \
        va_list args_;                                                                                                 \
        va_start(args_, flags);                                                                                        \
        const mode_t mode_ = mode_argument(flags, args_);                                                              \
        va_end(args_);                                                                                                 \
        mode_;                                                                                                         \
    })

/* The first open of a name beginning "rank.dat" is the start's load; every later one finds no descriptor left. */
static int descriptors_refused(int dirfd, const char* path) {
    /* One count for the process, shared by all the open wrappers, since they all come through
       here. */
    static int rank_opens;
    if (configured_fault() != NO_DESCRIPTORS || !inside_folder(dirfd, path))
        return 0;
    const char* slash = strrchr(path, '/');
    /* The count moves only when the name matches, as && stops early. The first such open gets 1
       and goes through, the second gets 2 and is refused; being atomic, the count lets just one
       through even when threads race. */
    return strncmp(slash ? slash + 1 : path, "rank.dat", 8) == 0 &&
           __atomic_add_fetch(&rank_opens, 1, __ATOMIC_SEQ_CST) > 1;
}

/* Gives the error number, or 0 to let the open through, and leaves errno alone. Call it once for
   each open, because it may count one. */
static int open_error(int dirfd, const char* path, int flags) {
    if (opens_for_change(flags) && changes_refused(dirfd, path))
        return EROFS;
    return descriptors_refused(dirfd, path) ? EMFILE : 0;
}

int openat(int dirfd, const char* path, int flags, ...) {
    const mode_t mode = MODE_AFTER(flags);
    const int error = open_error(dirfd, path, flags);
    /* The mode is passed on in every case; the real function ignores it when the flags create
       nothing. */
    return error ? refuse(error) : NEXT(openat)(dirfd, path, flags, mode);
}

/* Preloading replaces functions by name, so the 64-bit variant needs a wrapper of its own although
   it does the same. */
int openat64(int dirfd, const char* path, int flags, ...) {
    const mode_t mode = MODE_AFTER(flags);
    const int error = open_error(dirfd, path, flags);
    return error ? refuse(error) : NEXT(openat64)(dirfd, path, flags, mode);
}

int open(const char* path, int flags, ...) {
    const mode_t mode = MODE_AFTER(flags);
    const int error = open_error(AT_FDCWD, path, flags);
    return error ? refuse(error) : NEXT(open)(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    const mode_t mode = MODE_AFTER(flags);
    const int error = open_error(AT_FDCWD, path, flags);
    return error ? refuse(error) : NEXT(open64)(path, flags, mode);
}

/* The fortified build's opens, which never pass a mode. */
int __open_2(const char* path, int flags);
int __open_2(const char* path, int flags) {
    const int error = open_error(AT_FDCWD, path, flags);
    return error ? refuse(error) : NEXT(__open_2)(path, flags);
}

int __open64_2(const char* path, int flags);
int __open64_2(const char* path, int flags) {
    const int error = open_error(AT_FDCWD, path, flags);
    return error ? refuse(error) : NEXT(__open64_2)(path, flags);
}

int __openat_2(int dirfd, const char* path, int flags);
int __openat_2(int dirfd, const char* path, int flags) {
    const int error = open_error(dirfd, path, flags);
    return error ? refuse(error) : NEXT(__openat_2)(dirfd, path, flags);
}

int __openat64_2(int dirfd, const char* path, int flags);
int __openat64_2(int dirfd, const char* path, int flags) {
    const int error = open_error(dirfd, path, flags);
    return error ? refuse(error) : NEXT(__openat64_2)(dirfd, path, flags);
}

/* There are no flags to test, since creat means opening to write, create and truncate. */
int creat(const char* path, mode_t mode) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(creat)(path, mode);
}

int creat64(const char* path, mode_t mode) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(creat64)(path, mode);
}

static int fopen_refused(const char* path, const char* mode) {
    /* "w" and "a" write, and "+" adds writing to "r", so only modes such as "r" and "rb" pass
       untested. The library's fopen does not come through the open above, hence this check of its
       own. */
    if (!strpbrk(mode, "wa+") || !changes_refused(AT_FDCWD, path))
        return 0;
    errno = EROFS;
    return 1;
}

FILE* fopen(const char* path, const char* mode) {
    return fopen_refused(path, mode) ? NULL : NEXT(fopen)(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    return fopen_refused(path, mode) ? NULL : NEXT(fopen64)(path, mode);
}

/* Either end is enough to refuse, as moving a file out changes the folder just as moving one in
   does. */
int rename(const char* from, const char* to) {
    if (changes_refused(AT_FDCWD, from) || changes_refused(AT_FDCWD, to))
        return refuse(EROFS);
    return NEXT(rename)(from, to);
}

int renameat(int fromdir, const char* from, int todir, const char* to) {
    if (changes_refused(fromdir, from) || changes_refused(todir, to))
        return refuse(EROFS);
    return NEXT(renameat)(fromdir, from, todir, to);
}

int renameat2(int fromdir, const char* from, int todir, const char* to, unsigned int flags) {
    if (changes_refused(fromdir, from) || changes_refused(todir, to))
        return refuse(EROFS);
    return NEXT(renameat2)(fromdir, from, todir, to, flags);
}

/* Only the new name matters: a link made elsewhere to a file inside adds no name to the folder. */
int link(const char* from, const char* to) {
    return changes_refused(AT_FDCWD, to) ? refuse(EROFS) : NEXT(link)(from, to);
}

int linkat(int fromdir, const char* from, int todir, const char* to, int flags) {
    return changes_refused(todir, to) ? refuse(EROFS) : NEXT(linkat)(fromdir, from, todir, to, flags);
}

/* The target is mere text kept in the link and need not exist, so it is not checked. */
int symlink(const char* target, const char* path) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(symlink)(target, path);
}

int unlink(const char* path) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(unlink)(path);
}

/* With AT_REMOVEDIR in the flags this removes a folder, which changes names just the same. */
int unlinkat(int dirfd, const char* path, int flags) {
    return changes_refused(dirfd, path) ? refuse(EROFS) : NEXT(unlinkat)(dirfd, path, flags);
}

/* The library's remove does its deleting without calling the wrappers above, so it is caught here. */
int remove(const char* path) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(remove)(path);
}

int mkdir(const char* path, mode_t mode) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(mkdir)(path, mode);
}

/* Permissions are neither names nor contents, but a read-only file system refuses to change them
   too. */
int chmod(const char* path, mode_t mode) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(chmod)(path, mode);
}

int truncate(const char* path, off_t length) {
    return changes_refused(AT_FDCWD, path) ? refuse(EROFS) : NEXT(truncate)(path, length);
}

/* A full disk still creates, renames and deletes names; only data does not fit. */
static int data_refused(int fd) {
    return configured_fault() == DISK_FULL && fd_inside_folder(fd);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    /* A write of nothing needs no space, so it goes on to the real function, which can still
       report a bad descriptor. */
    return count > 0 && data_refused(fd) ? refuse(ENOSPC) : NEXT(write)(fd, bytes, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    return count > 0 && data_refused(fd) ? refuse(ENOSPC) : NEXT(pwrite)(fd, bytes, count, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset) {
    return count > 0 && data_refused(fd) ? refuse(ENOSPC) : NEXT(pwrite64)(fd, bytes, count, offset);
}

/* Here count is the number of buffers, not of bytes. */
ssize_t writev(int fd, const struct iovec* parts, int count) {
    return count > 0 && data_refused(fd) ? refuse(ENOSPC) : NEXT(writev)(fd, parts, count);
}

/* Cutting a file to nothing needs no space and is let through; any other length is refused,
   whether or not the file would grow. */
int ftruncate(int fd, off_t length) {
    return length > 0 && data_refused(fd) ? refuse(ENOSPC) : NEXT(ftruncate)(fd, length);
}

/* Refused in every mode and for any length, unlike the calls above. */
int fallocate(int fd, int mode, off_t offset, off_t length) {
    return data_refused(fd) ? refuse(ENOSPC) : NEXT(fallocate)(fd, mode, offset, length);
}

/* Only the destination takes up space, so copying out of the full folder still works. */
ssize_t copy_file_range(int from, off_t* from_offset, int to, off_t* to_offset, size_t count, unsigned int flags) {
    return count > 0 && data_refused(to) ? refuse(ENOSPC)
                                         : NEXT(copy_file_range)(from, from_offset, to, to_offset, count, flags);
}

/* The destination comes first here, the other way round from copy_file_range, and it is again the
   one checked. */
ssize_t sendfile(int to, int from, off_t* offset, size_t count) {
    return count > 0 && data_refused(to) ? refuse(ENOSPC) : NEXT(sendfile)(to, from, offset, count);
}
