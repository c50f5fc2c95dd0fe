// On a machine without any font, the carried fonts draw every text the program draws itself: numbers, Chinese
// captions and names in each face of the font table, and the dialogs' text.
#include "platform/pixels/CarriedFonts.h"
#include "platform/pixels/Fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <string_view>

class TestCarriedFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!QFontMetrics(QGuiApplication::font()).inFontUcs4(U'7'), "the machine still offers a font");
        QCOMPARE(platform::provideMissingFonts(), 2);
    }

    void everyFaceDrawsNumbersAndChinese_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        for (const char* face : {"Verdana", "Arial", "Arial Black", "宋体", "MS Sans Serif"}) {
            QTest::newRow(face) << QString::fromUtf8(face) << false;
            QTest::addRow("%s bold", face) << QString::fromUtf8(face) << true;
        }
    }
    void everyFaceDrawsNumbersAndChinese() {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        const QFontMetrics metrics(platform::makeFont({face, 12.0, bold, false}));
        for (const char32_t c : std::u32string_view(U"0123456789-.%张三恭喜您盈利"))
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::fromUcs4(&c, 1)));
    }

    void dialogsDrawChinese() {
        const QFontMetrics metrics(QGuiApplication::font());
        for (const char32_t c : std::u32string_view(U"7游戏结束"))
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::fromUcs4(&c, 1)));
    }

    // Installed fonts stay the first choice: with the carried ones present, nothing more is registered.
    void registersOnlyWhatIsMissing() { QCOMPARE(platform::provideMissingFonts(), 0); }
};

// The machine without fonts: a fontconfig configuration that names no font folder, set before Qt starts.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<?xml version=\"1.0\"?><fontconfig><cachedir>" + QFile::encodeName(folder.path()) +
               "</cachedir></fontconfig>");
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    QGuiApplication app(argc, argv);
    TestCarriedFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_carriedfonts.moc"
