// The captions packed into the program.
#include "assets/pictures/Captions.h"

#include "assets/pictures/CaptionTable.h"

#include <QFile>

// The packed file is read and parsed once, on the first call. If it does not open, the map stays
// empty for the whole run.
QString Caption(const QString& key) {
    static const QHash<QString, QString> captions = [] {
        QFile file(QStringLiteral(":/kivora/captions/captions.txt"));
        return file.open(QIODevice::ReadOnly) ? pictures::ParseCaptions(QString::fromUtf8(file.readAll()))
                                              : QHash<QString, QString>();
    }();
    return pictures::SpokenCaption(captions.value(key));
}
