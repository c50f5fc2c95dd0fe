// The pictures that belong to one screen: sizes, the chart grid, and the overlays that must match the assistant.
#include "assets/pictures/PictureLibrary.h"

#include <QTest>

// Runs what screenPicture() returns for a name through size, pixel and lifetime checks. The size
// and overlay tests take their cases from the _data slot of the same name, one run per row, while
// the others name their picture themselves. Expected pixels are exact colours, so a rescaled or
// lossily saved picture fails even when its size is right. The tests keep pictures in local
// variables, and the lifetime check depends on that: a picture kept in a member would still be
// alive when it asks whether the logo is gone.
class ScreenPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureAtItsSize_data();
    void everyPictureAtItsSize();
    void chartGridIsExact();
    void overlaysFitTheAssistant_data();
    void overlaysFitTheAssistant();
    void welcomeTextEndsAboveTheVisibleBox();
    void screenPictureGoesWithItsLastHolder();
};

void ScreenPicturesTest::everyPictureAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("FrmMain_Background") << QStringLiteral("FrmMain_Background") << QSize(1024, 768);
    QTest::newRow("Share_List_Grid") << QStringLiteral("Share_List_Grid") << QSize(549, 245);
    QTest::newRow("PromptBox") << QStringLiteral("PromptBox") << QSize(544, 224);
    QTest::newRow("Img_PromptBox_Ball") << QStringLiteral("Img_PromptBox_Ball") << QSize(320, 168);
    QTest::newRow("Girl_Eye") << QStringLiteral("Girl_Eye") << QSize(75, 24);
    QTest::newRow("Girl_Mouth") << QStringLiteral("Girl_Mouth") << QSize(61, 24);
    QTest::newRow("Img_hand") << QStringLiteral("Img_hand") << QSize(53, 32);
    QTest::newRow("Img_ScrollText") << QStringLiteral("Img_ScrollText") << QSize(1090, 25);
    QTest::newRow("FrmLogo_Logo") << QStringLiteral("FrmLogo_Logo") << QSize(842, 398);
    QTest::newRow("FrmWelcome_Welcome") << QStringLiteral("FrmWelcome_Welcome") << QSize(800, 768);
}

void ScreenPicturesTest::everyPictureAtItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const auto picture = screenPicture(name);
    // A failed QVERIFY leaves the function, so a name without a picture ends the row here and the
    // dereferences below don't run on null.
    QVERIFY(picture);
    QCOMPARE(picture->size(), size);
    // Doubling applies to both dimensions: the 75 by 24 eyes must come out as 150 by 48.
    QCOMPARE(picture->doubled().size(), size * 2);
    // Size and opacity come from the file's header, before the pixels are decoded: the pixels agree.
    QCOMPARE(picture->image().size(), size);
    QCOMPARE(picture->opaque(), !picture->image().hasAlphaChannel());
    // Compares pointers, not pixels: while `picture` is held, a second lookup must hand back the
    // same object.
    QCOMPARE(screenPicture(name), picture);
}

void ScreenPicturesTest::chartGridIsExact() {
    const QImage grid = screenPicture(QStringLiteral("Share_List_Grid"))->image();
    const QRgb green = qRgb(0, 100, 0), black = qRgb(0, 0, 0);
    // Seven vertical lines, 90 pixels apart: 4 + 6 * 90 = 544. Row 30 lies between the horizontal
    // lines at 4 and 63, so the black neighbours prove that a line is one pixel wide.
    for (const int x : {4, 94, 184, 274, 364, 454, 544}) {
        QCOMPARE(grid.pixel(x, 30), green);
        QCOMPARE(grid.pixel(x + 1, 30), black);
        QCOMPARE(grid.pixel(x - 1, 30), black);
    }
    // Five horizontal lines, 59 pixels apart: 4 + 4 * 59 = 240. Column 30 lies between the
    // vertical lines at 4 and 94.
    for (const int y : {4, 63, 122, 181, 240}) {
        QCOMPARE(grid.pixel(30, y), green);
        QCOMPARE(grid.pixel(30, y + 1), black);
        QCOMPARE(grid.pixel(30, y - 1), black);
    }
    QCOMPARE(grid.pixel(0, 0), black);
    QCOMPARE(grid.pixel(548, 244), black);
}

void ScreenPicturesTest::overlaysFitTheAssistant_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("closed eyes") << QStringLiteral("Girl_Eye") << QPoint(83, 82);
    QTest::newRow("open mouth") << QStringLiteral("Girl_Mouth") << QPoint(90, 113);
}

void ScreenPicturesTest::overlaysFitTheAssistant() {
    // Laid over the box at its place, the overlay continues the face seamlessly at its edges and changes it inside.
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    // Both images are brought to one format without alpha, so that the comparison below sees
    // colour differences alone.
    const QImage overlay = screenPicture(name)->image().convertToFormat(QImage::Format_RGB32);
    const QImage under = screenPicture(QStringLiteral("PromptBox"))
                             ->image()
                             .copy(QRect(place, overlay.size()))
                             .convertToFormat(QImage::Format_RGB32);
    int edgeDiffs = 0, innerDiffs = 0;
    for (int y = 0; y < overlay.height(); ++y) {
        for (int x = 0; x < overlay.width(); ++x) {
            // The edge is the outermost ring, one pixel wide; a difference there would show as a
            // seam around the overlay.
            const bool edge = x == 0 || y == 0 || x == overlay.width() - 1 || y == overlay.height() - 1;
            if (overlay.pixel(x, y) != under.pixel(x, y))
                ++(edge ? edgeDiffs : innerDiffs);
        }
    }
    QCOMPARE(edgeDiffs, 0);
    // Without this lower bound an overlay identical to the face beneath it would pass, though
    // showing it would change nothing.
    QVERIFY(innerDiffs > 40);
}

void ScreenPicturesTest::welcomeTextEndsAboveTheVisibleBox() {
    // The welcome box shows only rows 0 to 614 of the picture.
    const QImage welcome = screenPicture(QStringLiteral("FrmWelcome_Welcome"))->image();
    int inked = 0;
    for (int y = 0; y < welcome.height(); ++y) {
        for (int x = 0; x < welcome.width(); ++x) {
            // Ink is any pixel that isn't pure opaque white, so even a faint smoothed letter edge
            // below row 614 fails.
            if (welcome.pixel(x, y) != qRgb(255, 255, 255)) {
                QVERIFY2(y < 615, qPrintable(QStringLiteral("ink in row %1").arg(y)));
                ++inked;
            }
        }
    }
    // An empty white picture would pass the row check, so a minimum amount of ink is required as
    // well.
    QVERIFY(inked > 10000);
}

void ScreenPicturesTest::screenPictureGoesWithItsLastHolder() {
    // The returned shared pointer is a temporary that dies at the end of this statement. The weak
    // pointer can expire only if nobody else, the library included, keeps a strong reference.
    std::weak_ptr<const platform::Picture> logo = screenPicture(QStringLiteral("FrmLogo_Logo"));
    QVERIFY(logo.expired());
    const auto held = screenPicture(QStringLiteral("FrmLogo_Logo"));
    logo = held;
    QCOMPARE(screenPicture(QStringLiteral("FrmLogo_Logo")), held);
}

// Runs without a GUI application, which is enough for QImage; code that needs QPixmap would not
// work under this main.
QTEST_GUILESS_MAIN(ScreenPicturesTest)
#include "tst_screenpictures.moc"
