// The resource table: ids as the screens use them, each the packed movie of the same file name.
#include "assets/movies/MediaResources.h"

#include <QFile>
#include <QHash>

namespace {

// Both public functions work from one table, built on the first call and shared from then on:
// customResource turns an id into a file name and reads that packed file, while mediaFileNames
// lists the names in no fixed order, as a QHash keeps none.
const QHash<int, QString>& mediaFiles() {
    static const QHash<int, QString> files{
        {101, QStringLiteral("addbail_movice.swf")},
        {102, QStringLiteral("Button_Sound.swf")},
        {103, QStringLiteral("Button_Sound1.swf")},
        {104, QStringLiteral("Button_Sound2.swf")},
        {106, QStringLiteral("addbail_movice_little.swf")},
        {107, QStringLiteral("Tip_Sound1.swf")},
        {108, QStringLiteral("Provider_blink.swf")},
        {109, QStringLiteral("Swf_Bye.swf")},
        {110, QStringLiteral("Swf_win.swf")},
        {111, QStringLiteral("Swf_lose.swf")},
        {112, QStringLiteral("FlashVars.swf")},
    };
    return files;
}

} // namespace

QByteArray customResource(int id) {
    const QString name = mediaFiles().value(id);
    // An id without a row, such as 105, yields a null string here, so no file is tried.
    if (name.isEmpty())
        return {};
    QFile file(QStringLiteral(":/kivora/movies/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList mediaFileNames() {
    return mediaFiles().values();
}
