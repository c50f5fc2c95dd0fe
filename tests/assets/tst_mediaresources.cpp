// The embedded movies: each resource loads with the stage, rate and frame count the screens rely on.
#include "support/TestMovieFiles.h"

#include "assets/movies/MediaResources.h"
#include "platform/movie/Movie.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace platform;

namespace {

// Loads each embedded movie the way a file is loaded: the resource's bytes are written to a folder
// and loadMovie opens the path. The tests then compare the movie's properties, or paint one frame
// into an image here and count its text-coloured pixels.
QImage renderAt(const MoviePtr& movie, int frame, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, stray values could be counted as
    // text.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    movie->render(painter, frame, image.rect(), false);
    return image;
}

// Pixels of the notice's text colour family: saturated red-orange, well away from the white outline.
int textPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // fromRgba keeps the alpha value, which the plain QColor(QRgb) constructor would drop.
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // The condition adds 1 or 0. An opaque (255, 60, 0) counts; white fails on its green
            // of 255, and an untouched pixel on its alpha of 0.
            n += c.alpha() > 200 && c.red() > 180 && c.green() < 120 && c.blue() < 100;
        }
    return n;
}

} // namespace

class TestMediaResources : public QObject {
    Q_OBJECT
    testmovies::MovieFolder folder;

    MoviePtr loadResource(int id, const QString& query = {}) {
        // The query joins the path only after the file is written: the file is 112.swf, while
        // loadMovie is given the path with ?num= and its value behind it.
        return loadMovie(folder.write(QString::number(id) + QStringLiteral(".swf"), customResource(id)) + query);
    }

private Q_SLOTS:
    void everyResourceLoads_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("sound");
        QTest::newRow("101 addbail_movice") << 101 << QSize(1024, 768) << 20 << 46 << true;
        QTest::newRow("102 Button_Sound") << 102 << QSize(5, 5) << 24 << 4 << true;
        QTest::newRow("103 Button_Sound1") << 103 << QSize(5, 5) << 24 << 4 << true;
        QTest::newRow("104 Button_Sound2") << 104 << QSize(5, 5) << 24 << 4 << true;
        QTest::newRow("106 addbail_movice_little") << 106 << QSize(544, 222) << 20 << 8 << false;
        QTest::newRow("107 Tip_Sound1") << 107 << QSize(5, 5) << 24 << 11 << true;
        QTest::newRow("108 Provider_blink") << 108 << QSize(842, 80) << 15 << 32 << false;
        QTest::newRow("109 Swf_Bye") << 109 << QSize(842, 693) << 38 << 539 << true;
        QTest::newRow("110 Swf_win") << 110 << QSize(875, 330) << 16 << 55 << true;
        QTest::newRow("111 Swf_lose") << 111 << QSize(875, 330) << 16 << 55 << true;
        QTest::newRow("112 FlashVars") << 112 << QSize(90, 90) << 30 << 1 << false;
    }
    void everyResourceLoads() {
        QFETCH(int, id);
        QFETCH(QSize, stage);
        QFETCH(int, rate);
        QFETCH(int, frames);
        QFETCH(bool, sound);
        const MoviePtr movie = loadResource(id);
        QCOMPARE(movie->frameCount(), frames);
        QCOMPARE(movie->stageSize(), stage);
        // The cast gives QCOMPARE two doubles, which it compares with a tolerance.
        QCOMPARE(movie->frameRate(), double(rate));
        // The column says whether the movie carries sound data; 106, 108 and 112 have none.
        QCOMPARE(!movie->sound().isEmpty(), sound);
    }

    void unknownIdsHaveNoResource_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("no 105") << 105;
        // 100 and 113 lie just outside the ids 101 to 112, and 105 is the gap within them.
        QTest::newRow("below the range") << 100;
        QTest::newRow("above the range") << 113;
    }
    void unknownIdsHaveNoResource() {
        QFETCH(int, id);
        QVERIFY(customResource(id).isEmpty());
    }

    void noticeShowsItsText_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("shown");
        QTest::newRow("lots") << QStringLiteral("?num=+1手") << true;
        QTest::newRow("amount") << QStringLiteral("?num=-225000元") << true;
        // With an empty value no text may appear, which shows that the counted pixels come from
        // the text and not from the movie's own artwork.
        QTest::newRow("nothing after ?num=") << QStringLiteral("?num=") << false;
    }
    void noticeShowsItsText() {
        QFETCH(QString, query);
        QFETCH(bool, shown);
        // The table above gives 112 a frameCount() of 1, so the moments to paint are taken from
        // animationFrames() instead.
        const MoviePtr movie = loadResource(112, query);
        // Well into the animation, after the rise, at the size of the trading screen's notice players.
        const QImage image = renderAt(movie, movie->animationFrames() / 2, QSize(127, 127));
        // The comparison works both ways: more than 30 text pixels when a text is expected, at
        // most 30 when none is.
        QCOMPARE(textPixels(image) > 30, shown);
        // The notice is gone again when its animation ends.
        QCOMPARE(textPixels(renderAt(movie, movie->animationFrames() - 1, QSize(127, 127))), 0);
    }
};

// Creates a GUI application object, which Qt needs before it can paint text with fonts.
QTEST_MAIN(TestMediaResources)
#include "tst_mediaresources.moc"
