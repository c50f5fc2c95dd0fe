// The player's files.
#include "platform/files/PlayerFiles.h"

#include "platform/files/FilePaths.h"
#include "platform/files/Files.h"
#include "platform/files/UserFolders.h"

#include <QFileInfo>
#include <unistd.h>

namespace platform {

namespace {

const QString RankFileName = QStringLiteral("rank.dat");

// "kivora" in `parent`, private to the user; empty when it cannot be had.
QString ownFolderIn(const QString& parent) {
    if (parent.isEmpty())
        return {};
    const QString folder = parent + QStringLiteral("/kivora");
    return makePrivateFolder(folder) ? folder : QString();
}

} // namespace

QString PlayerFiles::rankFileToRead() const {
    return startingRankFile.isEmpty() || fileExists(rankFile) ? rankFile : startingRankFile;
}

PlayerFiles playerFilesBeside(const QString& folder) {
    return {folder, folder + QLatin1Char('/') + RankFileName, {}};
}

PlayerFiles playerFilesOfUser(const QString& programFolder, const QString& dataFolder) {
    QString data = ownFolderIn(userDataFolder());
    QString media = ownFolderIn(privateRuntimeFolder());
    // Without one of the two the other serves for both; without either, every write fails quietly in the
    // program's folder and the game still plays.
    if (media.isEmpty())
        media = data.isEmpty() ? programFolder : data;
    if (data.isEmpty())
        data = media;
    return {media, data + QLatin1Char('/') + RankFileName, dataFolder + QLatin1Char('/') + RankFileName};
}

PlayerFiles playerFilesFor(const QString& programFolder, const Installation& installation) {
    const QString installedPath = QFileInfo(installation.programFolder).canonicalFilePath();
    const bool installed = !installedPath.isEmpty() && QFileInfo(programFolder).canonicalFilePath() == installedPath;
    if (!installed && ::access(pathBytes(programFolder).constData(), W_OK) == 0)
        return playerFilesBeside(programFolder);
    return playerFilesOfUser(programFolder, installation.dataFolder);
}

} // namespace platform
