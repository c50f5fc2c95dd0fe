// Makes a folder read-only for this process while in scope, also when the tests run as root.
#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ranking_test {

// Root ignores permission bits, so as root the process also acts as "nobody" (uid 65534) meanwhile; the saved
// user id lets it become root again.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(QFile::encodeName(folder)) {
        ::chmod(folder_.constData(), 0555);
        if (::geteuid() == 0)
            actingAsNobody_ = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder() {
        if (actingAsNobody_ && ::seteuid(0) != 0)
            return;
        ::chmod(folder_.constData(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the process could still write there, so a test knows its premise failed.
    bool holds() const { return ::faccessat(AT_FDCWD, folder_.constData(), W_OK, AT_EACCESS) != 0; }

private:
    QByteArray folder_;
    bool actingAsNobody_ = false;
};

} // namespace ranking_test
