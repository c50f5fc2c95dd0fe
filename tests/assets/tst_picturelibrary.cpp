// The picture library: every picture of the catalogue renders at its size and is used, shared by identity.
#include "assets/pictures/PictureCatalogue.h"
#include "assets/pictures/PictureLibrary.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class PictureLibraryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureAtItsSize_data();
    void everyPictureAtItsSize();
    void everyPictureIsUsed();
    void samePictureEveryTime();
    void unknownPicturesAreNull_data();
    void unknownPicturesAreNull();
    void cursorsPointWithTheirFingertip();
    void disabledButtonsAreGray();
    void twinsDifferOnlyInTheirRedText_data();
    void twinsDifferOnlyInTheirRedText();

private:
    PictureLibrary library_;
};

namespace {

QList<pictures::PictureEntry> catalogue() {
    QFile file(QStringLiteral(KIVORA_PICTURE_CATALOGUE));
    return file.open(QIODevice::ReadOnly) ? pictures::parseCatalogue(QString::fromUtf8(file.readAll()))
                                          : QList<pictures::PictureEntry>();
}

// Every string literal of the product's sources, where a picture is asked for by its name.
QSet<QString> literalsOfTheSources() {
    QSet<QString> literals;
    const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][A-Za-z0-9_]*)\""));
    for (const char* folder : {"shell", "screens", "mainscreen", "ranking", "game"}) {
        QDirIterator it(QStringLiteral(KIVORA_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")});
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(text); match.hasNext();)
                literals.insert(match.next().captured(1));
        }
    }
    return literals;
}

} // namespace

void PictureLibraryTest::everyPictureAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    const QList<pictures::PictureEntry> entries = catalogue();
    QVERIFY(!entries.isEmpty());
    for (const pictures::PictureEntry& entry : entries) {
        if (entry.library)
            QTest::addRow("%s", qPrintable(entry.stem())) << entry.name << entry.index << entry.size;
    }
}

// Every library picture of the catalogue renders, at the catalogue's size.
void PictureLibraryTest::everyPictureAtItsSize() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QSize, size);
    const auto picture = library_.get(name, index);
    QVERIFY(picture);
    QCOMPARE(picture->name(), name);
    QCOMPARE(picture->index(), index);
    QCOMPARE(picture->size(), size);
    QCOMPARE(picture->doubled().size(), size * 2);
    // Size and opacity come from the file's header, before the pixels are decoded: the pixels agree.
    QCOMPARE(picture->image().size(), size);
    QCOMPARE(picture->opaque(), !picture->image().hasAlphaChannel());
}

// Every picture of the catalogue is asked for by name somewhere in the program: none is drawn for nothing.
void PictureLibraryTest::everyPictureIsUsed() {
    const QSet<QString> literals = literalsOfTheSources();
    for (const pictures::PictureEntry& entry : catalogue())
        QVERIFY2(literals.contains(entry.name), qPrintable(entry.name));
}

void PictureLibraryTest::samePictureEveryTime() {
    // The animation tick recognises a message by the picture object it shows.
    QCOMPARE(library_.get(QStringLiteral("PromptText_Res"), 3), library_.get(QStringLiteral("PromptText_Res"), 3));
    QCOMPARE(library_.get(QStringLiteral("Img_cursor")), library_.get(QStringLiteral("Img_cursor")));
    QVERIFY(library_.get(QStringLiteral("MP"), 6) != library_.get(QStringLiteral("MP"), 7));
    QVERIFY(library_.get(QStringLiteral("PromptText_Res"), 0) != library_.get(QStringLiteral("PromptText_HL_Res"), 0));
    const PictureLibrary other;
    QCOMPARE(other.get(QStringLiteral("FSA"), 4)->image(), library_.get(QStringLiteral("FSA"), 4)->image());
}

void PictureLibraryTest::unknownPicturesAreNull_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("index past the array") << QStringLiteral("MP") << 13;
    QTest::newRow("array without index") << QStringLiteral("MP") << -1;
    QTest::newRow("single with index") << QStringLiteral("Img_cursor") << 0;
    QTest::newRow("unknown name") << QStringLiteral("Img_nothing") << -1;
    QTest::newRow("a screen's own picture") << QStringLiteral("PromptBox") << -1;
}

void PictureLibraryTest::unknownPicturesAreNull() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QVERIFY(!library_.get(name, index));
}

void PictureLibraryTest::cursorsPointWithTheirFingertip() {
    for (const char* name : {"Img_cursor", "Img_cursor_click"}) {
        const auto cursor = library_.get(QString::fromLatin1(name));
        QVERIFY(cursor);
        const QPoint tip = cursor->hotspot();
        QVERIFY2(QRect(QPoint(0, 0), cursor->size()).contains(tip), name);
        // The hotspot is the top of the finger: drawn right below it, nothing two pixels above it.
        const QImage image = cursor->image();
        QVERIFY2(qAlpha(image.pixel(tip + QPoint(0, 1))) > 128, name);
        if (tip.y() >= 2)
            QVERIFY2(qAlpha(image.pixel(tip - QPoint(0, 2))) == 0, name);
    }
}

void PictureLibraryTest::disabledButtonsAreGray() {
    const QImage gray = library_.get(QStringLiteral("Img_button_buy_add_Res"), 1)->image();
    const QImage colour = library_.get(QStringLiteral("Img_button_buy_add_Res"), 0)->image();
    const QRgb g = gray.pixel(50, 50);
    const QRgb c = colour.pixel(50, 50);
    QVERIFY(qAbs(qRed(g) - qGreen(g)) <= 4);
    QVERIFY(qRed(c) - qGreen(c) > 60);
}

void PictureLibraryTest::twinsDifferOnlyInTheirRedText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("twinName");
    QTest::addColumn<int>("twinIndex");
    QTest::newRow("not-started tip") << QStringLiteral("Img_Tip_Res") << 0 << QStringLiteral("Img_Tip_Res") << 1;
    QTest::newRow("idle tip") << QStringLiteral("Img_AutoTip_Res") << 0 << QStringLiteral("Img_AutoTip_Res") << 1;
    for (int i = 0; i < 6; ++i)
        QTest::addRow("prompt %d", i) << QStringLiteral("PromptText_Res") << i << QStringLiteral("PromptText_HL_Res")
                                      << i;
    for (int i = 0; i < 7; ++i)
        QTest::addRow("timed prompt %d", i)
            << QStringLiteral("PromptText_WithBG_Res") << i << QStringLiteral("PromptText_WithBG_HL_Res") << i;
    for (int i = 0; i < 13; ++i)
        QTest::addRow("digit %d", i) << QStringLiteral("FSA") << i << QStringLiteral("FSA_HL") << i;
}

void PictureLibraryTest::twinsDifferOnlyInTheirRedText() {
    // Swapping the two makes the text blink: everything but the red ink must stay put.
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, twinName);
    QFETCH(int, twinIndex);
    const QImage a = library_.get(name, index)->image().convertToFormat(QImage::Format_ARGB32);
    const QImage b = library_.get(twinName, twinIndex)->image().convertToFormat(QImage::Format_ARGB32);
    // Ink blended over the same background differs between the twins by a multiple of (red twin - dark twin):
    // a change mostly in the red channel.
    int strong = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            const int dr = qAbs(qRed(pa) - qRed(pb)), dg = qAbs(qGreen(pa) - qGreen(pb)),
                      db = qAbs(qBlue(pa) - qBlue(pb)), da = qAbs(qAlpha(pa) - qAlpha(pb));
            QVERIFY2(dr >= dg && dr >= db && da <= 1, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            strong += dr > 40;
        }
    }
    QVERIFY(strong > 20);
}

QTEST_GUILESS_MAIN(PictureLibraryTest)
#include "tst_picturelibrary.moc"
