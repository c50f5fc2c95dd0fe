// The picture library: every picture the screens swap in, at its size, shared by identity.
#include "assets/pictures/PictureLibrary.h"

#include <QTest>

class PictureLibraryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureAtItsSize_data();
    void everyPictureAtItsSize();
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

void PictureLibraryTest::everyPictureAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    struct Row {
        const char* name;
        int first, last;
        QSize size;
    };
    const Row rows[] = {
        {"Img_cursor", -1, -1, {32, 32}},
        {"Img_cursor_click", -1, -1, {32, 32}},
        {"Img_button_start_Res", 0, 1, {119, 39}},
        {"Img_button_stop_Res", 0, 1, {119, 39}},
        {"Img_button_exit_Res", 0, 1, {119, 39}},
        {"Img_button_buy_add_Res", 0, 1, {100, 100}},
        {"Img_button_sale_add_Res", 0, 1, {100, 100}},
        {"Img_button_buy_sub_Res", 0, 1, {100, 100}},
        {"Img_button_sale_sub_Res", 0, 1, {100, 100}},
        {"AddBail_general", -1, -1, {180, 38}},
        {"AddBail_highlight", -1, -1, {180, 38}},
        {"AddBail_gray", -1, -1, {180, 38}},
        {"MP", 0, 12, {166, 136}},
        {"PromptText_Res", 0, 5, {252, 98}},
        {"PromptText_HL_Res", 0, 5, {252, 98}},
        {"PromptText_WithBG_Res", 0, 6, {252, 128}},
        {"PromptText_WithBG_HL_Res", 0, 6, {252, 128}},
        {"FSA", 0, 12, {27, 30}},
        {"FSA_HL", 0, 12, {27, 30}},
        {"Img_Tip_Res", 0, 1, {231, 152}},
        {"Img_AutoTip_Res", 0, 1, {231, 152}},
        {"ResultBox_Res", 0, 1, {544, 224}},
        {"HelpRank_title", 0, 1, {273, 35}},
        {"HelpRank_Res", 0, 1, {490, 165}},
    };
    for (const Row& r : rows) {
        for (int i = r.first; i <= r.last; ++i)
            QTest::addRow("%s(%d)", r.name, i) << QString::fromLatin1(r.name) << i << r.size;
    }
}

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
