// Loading movies from untrusted files: well-formed files play, everything else is an empty movie of 0 frames.
#include "support/TestMovieFiles.h"

#include "platform/movie/Movie.h"
#include "platform/movie/MovieFormat.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtEndian>

using namespace platform;
using namespace platform::movie;

namespace {

// Builds movies as MovieData values, encodes them, spoils some of the values or bytes, writes them
// to the test folder and loads them by path. The tests start from testmovies::movingRect, which
// takes the frame count and the frame rate: movingRect(4, 10) loads as 4 frames at 10 a second on
// a 100 x 50 stage. Rows spoilt in MovieData test the loader only as far as encodeMovie writes bad
// values as given. The drawing tests render frame 0 into an image and probe its pixels.
QByteArray pngOfSize(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "png");
    return png;
}

// Adds a picture layer to the 4-frame rectangle movie; frames count from 0, so lastFrame 3 is the
// last of four. Picture 0 is the one appended here only while movingRect brings none of its own.
// The bytes go in unchecked, so a test can pass something that is no PNG.
MovieData withPicture(const QByteArray& png) {
    MovieData m = testmovies::movingRect(4, 10);
    Layer picture;
    picture.kind = LayerKind::Picture;
    picture.picture = 0;
    m.pictures.push_back(png);
    picture.width = picture.height = 10;
    picture.lastFrame = 3;
    picture.keys = {KeyFrame{}};
    m.layers.push_back(picture);
    return m;
}

// The IHDR width and height of a PNG rewritten, as a hostile file would declare a picture far too large.
QByteArray withDeclaredSize(QByteArray png, std::uint32_t w, std::uint32_t h) {
    // A PNG starts with an 8-byte signature, then the length and name of IHDR at 4 bytes each,
    // which puts the width at offset 16 and the height at 20, both big-endian.
    qToBigEndian(w, png.data() + 16);
    qToBigEndian(h, png.data() + 20);
    return png;
}

// Overwrites as many bytes as `with` holds, so the length and the offsets of later fields stay as
// they are. Values with a zero byte need an explicit size, since a plain literal would end at the
// zero.
QByteArray patched(QByteArray bytes, int offset, QByteArray with) {
    bytes.replace(offset, with.size(), with);
    return bytes;
}

int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

} // namespace

class TestMovieLoader : public QObject {
    Q_OBJECT
    testmovies::MovieFolder folder;

private Q_SLOTS:
    void wellFormedMovieLoads() {
        const MovieData data = withPicture(pngOfSize(20, 20));
        QCOMPARE(decodeMovie(encodeMovie(data)), data);
        const MoviePtr movie = loadMovie(folder.write(QStringLiteral("ok.swf"), encodeMovie(data)));
        QCOMPARE(movie->frameCount(), 4);
        QCOMPARE(movie->stageSize(), QSize(100, 50));
        QCOMPARE(movie->frameRate(), 10.0);
    }

    void refusedFilesGiveZeroFrames_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = encodeMovie(testmovies::movingRect(4, 10));
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray(300, '\x5a');
        QTest::newRow("magic only") << QByteArray("KVMV");
        // The cut at 10 ends right behind the two-byte stage width; the last one loses a single
        // byte, so even a nearly whole file is refused.
        for (int cut : {10, 24, 40, int(good.size()) - 1})
            QTest::newRow(qPrintable(QStringLiteral("truncated at %1").arg(cut))) << good.left(cut);
        QTest::newRow("trailing bytes") << good + QByteArray(1, '\0');
        QTest::newRow("other magic") << patched(good, 0, "FWS\x05");
        QTest::newRow("future version") << patched(good, 4, QByteArray("\x02\x00", 2));
        QTest::newRow("zero stage width") << patched(good, 8, QByteArray("\x00\x00", 2));
        // Numbers are stored low byte first: these bytes are 0x2001, a width of 8193.
        QTest::newRow("stage too wide") << patched(good, 8, QByteArray("\x01\x20", 2));
        QTest::newRow("zero frame rate") << patched(good, 12, QByteArray("\x00\x00", 2));
        QTest::newRow("zero frames") << patched(good, 14, QByteArray("\x00\x00", 2));
        QTest::newRow("frames beyond the bound") << patched(good, 14, QByteArray("\xff\xff", 2));
        QTest::newRow("animation shorter than the timeline") << patched(good, 16, QByteArray("\x02\x00", 2));
        QTest::newRow("sound that is not a WAV") << encodeMovie(testmovies::movingRect(4, 10, "not a wav"));
        MovieData lateKey = testmovies::movingRect(4, 10);
        lateKey.layers[0].keys[1].frame = 4;
        QTest::newRow("key frame after the last frame") << encodeMovie(lateKey);
        MovieData unsorted = testmovies::movingRect(4, 10);
        std::swap(unsorted.layers[0].keys[0], unsorted.layers[0].keys[1]);
        QTest::newRow("key frames out of order") << encodeMovie(unsorted);
        MovieData nan = testmovies::movingRect(4, 10);
        nan.layers[0].keys[0].x = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("coordinate not a number") << encodeMovie(nan);
        MovieData manyLayers = testmovies::movingRect(4, 10);
        manyLayers.layers.resize(Limits::Layers + 1, manyLayers.layers[0]);
        QTest::newRow("too many layers") << encodeMovie(manyLayers);
        MovieData longText = testmovies::movingRect(4, 10);
        longText.layers[0].kind = LayerKind::Text;
        longText.layers[0].text = QString(Limits::TextBytes + 1, QLatin1Char('x'));
        QTest::newRow("text too long") << encodeMovie(longText);
        MovieData badIndex = withPicture(pngOfSize(4, 4));
        badIndex.layers.back().picture = 1;
        QTest::newRow("picture index outside the table") << encodeMovie(badIndex);
        MovieData manyPictures = withPicture(pngOfSize(1, 1));
        manyPictures.pictures.resize(Limits::Pictures + 1, manyPictures.pictures[0]);
        QTest::newRow("too many pictures") << encodeMovie(manyPictures);
        // Each picture is exactly at the side bound, not over it. The whole-number division plus
        // one gives the smallest count whose pixels together exceed the total: if 4 such pictures
        // filled it, the row would carry 5.
        MovieData tooManyPixels = withPicture(pngOfSize(Limits::PictureSide, Limits::PictureSide));
        tooManyPixels.pictures.resize(Limits::TotalPicturePixels / (Limits::PictureSide * Limits::PictureSide) + 1,
                                      tooManyPixels.pictures[0]);
        QTest::newRow("pictures beyond the total pixel bound") << encodeMovie(tooManyPixels);
        QTest::newRow("picture not a PNG") << encodeMovie(withPicture("not a png"));
        // The file really holds 4 x 4 pixels. Believing its header would mean 3.6 thousand million
        // pixels, about 14.4 GB at four bytes each.
        QTest::newRow("picture declared huge")
            << encodeMovie(withPicture(withDeclaredSize(pngOfSize(4, 4), 60000, 60000)));
        QTest::newRow("picture beyond the side bound")
            << encodeMovie(withPicture(pngOfSize(Limits::PictureSide + 1, 1)));
        // Within the bounds of each count, planted movies that froze the game: every frame too much to draw, or
        // a movie that never ends.
        MovieData polygons = testmovies::movingRect(4, 10);
        polygons.layers[0].shape = ShapeKind::Polygon;
        // The points stay within the 100 x 50 stage, so only their number is excessive: 512 layers
        // of 1024 points are 524,288 points to draw for one frame.
        for (int i = 0; i < 1024; ++i)
            polygons.layers[0].points.emplace_back(i % 100, i % 50);
        polygons.layers.resize(512, polygons.layers[0]);
        QTest::newRow("512 layers of 1024-point polygons") << encodeMovie(polygons);
        MovieData bigFast = testmovies::movingRect(4, 120);
        // 16,777,216 pixels 120 times a second are about 2 thousand million pixels a second.
        bigFast.stage = QSize(4096, 4096);
        QTest::newRow("4096 x 4096 stage at 120 frames a second") << encodeMovie(bigFast);
        // Ten thousand seconds, nearly 2 hours 47 minutes.
        QTest::newRow("10000 frames at one a second") << encodeMovie(testmovies::movingRect(10000, 1));
    }
    void refusedFilesGiveZeroFrames() {
        QFETCH(QByteArray, bytes);
        // A refused file still has to give a movie object, as the result is used without a null
        // check. The animation length is compared too because the file stores it apart from the
        // frame count, at offset 16 against 14.
        const MoviePtr movie = loadMovie(folder.write(QStringLiteral("bad.swf"), bytes));
        QCOMPARE(movie->frameCount(), 0);
        QCOMPARE(movie->animationFrames(), 0);
    }

    void missingOrSpecialPathsGiveZeroFrames_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("no path") << QString();
        QTest::newRow("missing file") << folder.path(QStringLiteral("absent.swf"));
        QTest::newRow("a folder") << folder.path(QString());
        // This device delivers zeros without end, so a loader reading to the end of the file would
        // hang here rather than fail.
        QTest::newRow("a device") << QStringLiteral("/dev/zero");
    }
    void missingOrSpecialPathsGiveZeroFrames() {
        QFETCH(QString, path);
        QCOMPARE(loadMovie(path)->frameCount(), 0);
    }

    void queryTextIsShown_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("ink");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<bool>("card");
        QTest::newRow("lots") << QStringLiteral("?num=+1手") << true << QString() << false;
        QTest::newRow("amount") << QStringLiteral("?num=-225000元") << true << QString() << false;
        QTest::newRow("empty text") << QStringLiteral("?num=") << false << QString() << false;
        QTest::newRow("no query") << QString() << false << QString() << false;
        // The query belongs to the file name: a folder's own name may hold the same mark.
        QTest::newRow("folder named with the mark") << QStringLiteral("?num=+1手") << true << "game?num=7" << false;
        // The path ends in game?num=7/text.swf. Splitting it at the mark would look for a file
        // named game and show 7/text.swf as the text, so a mark counts only behind the last slash.
        QTest::newRow("folder named with the mark, no query") << QString() << false << "game?num=7" << false;
        // A card shows with its text only.
        QTest::newRow("lots on a card") << QStringLiteral("?num=+1手") << true << QString() << true;
        QTest::newRow("empty text on a card") << QStringLiteral("?num=") << false << QString() << true;
    }
    void queryTextIsShown() {
        QFETCH(QString, query);
        QFETCH(bool, ink);
        QFETCH(QString, subfolder);
        QFETCH(bool, card);
        QVERIFY(QDir().mkpath(folder.path(subfolder)));
        MovieData data = testmovies::movingRect(1, 30);
        data.layers[0].kind = LayerKind::Text;
        data.layers[0].fromQuery = true;
        data.layers[0].pixelSize = 16;
        data.layers[0].keys = {KeyFrame{.x = 50, .y = 25}};
        data.layers[0].width = card ? 80 : 0;
        data.layers[0].height = card ? 30 : 0;
        data.layers[0].fill = 0xffffffff;
        const QString name = (subfolder.isEmpty() ? QString() : subfolder + u'/') + QStringLiteral("text.swf");
        // The query is appended after writing, so the name on disk ends in .swf and the loader has
        // to separate the two itself.
        const MoviePtr movie = loadMovie(folder.write(name, encodeMovie(data)) + query);
        QCOMPARE(movie->frameCount(), 1);
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        movie->render(painter, 0, image.rect(), false);
        painter.end();
        // A card of 80 x 30 inks far more than a text alone.
        QCOMPARE(inkPixels(image) > (card ? 2000 : 20), ink);
    }

    void picturesLandWhereTheirKeysPutThem_data() {
        QTest::addColumn<int>("targetWidth");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("cornerCovered");
        QTest::newRow("stage size: copied unscaled") << 100 << 0.0 << true;
        QTest::newRow("twice the stage: scaled up") << 200 << 0.0 << true;
        QTest::newRow("half the stage: from the half-size raster") << 50 << 0.0 << true;
        QTest::newRow("turned 45 degrees: a diamond leaves the corner") << 100 << 45.0 << false;
    }
    void picturesLandWhereTheirKeysPutThem() {
        QFETCH(int, targetWidth);
        QFETCH(double, rotation);
        QFETCH(bool, cornerCovered);
        // A 40 x 40 red picture (stored at 80 x 80, as the packer stores them) centred at stage 30, 25.
        MovieData data = withPicture(pngOfSize(80, 80));
        data.layers.erase(data.layers.begin());
        data.layers[0].width = data.layers[0].height = 40;
        data.layers[0].keys = {KeyFrame{.x = 30, .y = 25, .rotation = float(rotation)}};
        const MoviePtr movie = loadMovie(folder.write(QStringLiteral("pic.swf"), encodeMovie(data)));
        // Half as high as wide, like the stage, so the picture scales equally both ways without
        // bars: k below is 2 at width 200 and 0.5 at width 50.
        QImage image(targetWidth, targetWidth / 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        movie->render(painter, 0, image.rect(), false);
        painter.end();
        const double k = targetWidth / 100.0;
        QCOMPARE(image.pixel(int(30 * k), int(25 * k)), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(int(12 * k), int(25 * k)), qRgb(255, 0, 0));
        // Upright, the picture spans stage x 10 to 50 and y 5 to 45, so 13, 8 lies inside. Turned
        // by 45 degrees, it holds the points whose x and y distances from the centre add up to at
        // most 40 / sqrt(2), about 28.3: here 17 + 17 = 34 is outside, while the probe at 12, 25
        // with 18 + 0 stays inside.
        QCOMPARE(qAlpha(image.pixel(int(13 * k), int(8 * k))) == 255, cornerCovered);
        QCOMPARE(qAlpha(image.pixel(int(70 * k), int(25 * k))), 0);
    }

    void renderFitsTheStageShowingAll_data() {
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QRgb>("letterbox");
        QTest::newRow("transparent: only the shapes") << false << QRgb(0);
        QTest::newRow("opaque: the stage colour everywhere") << true << qRgb(255, 255, 255);
    }
    void renderFitsTheStageShowingAll() {
        QFETCH(bool, opaque);
        QFETCH(QRgb, letterbox);
        // A 100 x 50 stage in a 200 x 200 target: scaled by 2 and centred, rows 50 to 149.
        const MoviePtr movie =
            loadMovie(folder.write(QStringLiteral("fit.swf"), encodeMovie(testmovies::movingRect(2, 10))));
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        movie->render(painter, 0, image.rect(), opaque);
        painter.end();
        // Rows 40 and 160 lie in the bars above and below the stage, row 100 on the stage but
        // beside the square. Opaque drawing has to fill the bars with the stage's white as well.
        QCOMPARE(image.pixel(100, 40), letterbox);
        QCOMPARE(image.pixel(100, 160), letterbox);
        QCOMPARE(image.pixel(100, 100), letterbox);
        QCOMPARE(image.pixel(20, 100), qRgb(0, 0, 255)); // the square on frame 0, centred at stage x 10
        QCOMPARE(image.pixel(20, 70), letterbox);        // 20 stage pixels high: up to row 80 only
    }
};

QTEST_MAIN(TestMovieLoader)
#include "tst_movieloader.moc"
