// Loading movies from untrusted files: well-formed files play, everything else is an empty movie of 0 frames.
#include "TestMovieFiles.h"

#include "platform/Movie.h"
#include "platform/movie/MovieFormat.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtEndian>

using namespace platform;
using namespace platform::movie;

namespace {

// Builds movies in memory, encodes them to bytes, writes them to a folder that the tests share and
// checks what loadMovie makes of them. The refusal rows that need a movie take a good one and
// spoil one property, so that a failing row points at the check for that property. The helper
// functions make PNGs, overwrite bytes and count drawn pixels. The rendering tests draw frame 0
// into a transparent image and read the pixels back.
QByteArray pngOfSize(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "png");
    return png;
}

// Adds a picture layer on top of the moving rectangle. The layer is otherwise valid, so whether
// the movie loads depends on the PNG bytes passed in.
MovieData withPicture(const QByteArray& png) {
    MovieData m = testmovies::movingRect(4, 10);
    Layer picture;
    picture.kind = LayerKind::Picture;
    // An index into m.pictures. It names the PNG pushed below as long as movingRect brings no
    // pictures of its own.
    picture.picture = 0;
    m.pictures.push_back(png);
    picture.width = picture.height = 10;
    // Frames count from 0, so 3 is the last of the four frames and the picture stays up for the
    // whole movie.
    picture.lastFrame = 3;
    picture.keys = {KeyFrame{}};
    m.layers.push_back(picture);
    return m;
}

// The IHDR width and height of a PNG rewritten, as a hostile file would declare a picture far too large.
QByteArray withDeclaredSize(QByteArray png, quint32 w, quint32 h) {
    // A PNG has 8 signature bytes, then the chunk's 4-byte length and 4-byte type, so the width
    // starts at byte 16 and the height at byte 20. The array came by value, and data() detaches
    // it, so the caller's picture does not change.
    qToBigEndian(w, png.data() + 16);
    qToBigEndian(h, png.data() + 20);
    return png;
}

// Overwrites as many bytes as it is given, so the length and the offsets of the later fields stay
// as they were.
QByteArray patched(QByteArray bytes, int offset, QByteArray with) {
    bytes.replace(offset, with.size(), with);
    return bytes;
}

// Counts pixels that are not fully transparent, so the soft edges of text count too. The image
// must have been cleared to transparent first.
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
        // Encoding and decoding in memory come first: if this passes and the checks below fail,
        // the fault lies in loading from the file.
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
        // The last cut lacks a single byte, so a file that is whole but for its end must be
        // refused as well.
        for (int cut : {10, 24, 40, int(good.size()) - 1})
            QTest::newRow(qPrintable(QStringLiteral("truncated at %1").arg(cut))) << good.left(cut);
        // Every field is intact here. The refusal shows that the data must fill the file exactly.
        QTest::newRow("trailing bytes") << good + QByteArray(1, '\0');
        QTest::newRow("other magic") << patched(good, 0, "FWS\x05");
        // Numbers are stored low byte first, so these bytes mean 2. The explicit length is needed
        // because a plain literal would end at its zero byte.
        QTest::newRow("future version") << patched(good, 4, QByteArray("\x02\x00", 2));
        QTest::newRow("zero stage width") << patched(good, 8, QByteArray("\x00\x00", 2));
        // Low byte first this is 0x2001, a width of 8193.
        QTest::newRow("stage too wide") << patched(good, 8, QByteArray("\x01\x20", 2));
        QTest::newRow("zero frame rate") << patched(good, 12, QByteArray("\x00\x00", 2));
        QTest::newRow("zero frames") << patched(good, 14, QByteArray("\x00\x00", 2));
        QTest::newRow("frames beyond the bound") << patched(good, 14, QByteArray("\xff\xff", 2));
        // An animation of 2 frames under a timeline of 4.
        QTest::newRow("animation shorter than the timeline") << patched(good, 16, QByteArray("\x02\x00", 2));
        QTest::newRow("sound that is not a WAV") << encodeMovie(testmovies::movingRect(4, 10, "not a wav"));
        MovieData lateKey = testmovies::movingRect(4, 10);
        // Four frames are numbered 0 to 3, so 4 is the first number past the end. This row and the
        // ones after it need encodeMovie to write bad values as they are.
        lateKey.layers[0].keys[1].frame = 4;
        QTest::newRow("key frame after the last frame") << encodeMovie(lateKey);
        MovieData unsorted = testmovies::movingRect(4, 10);
        std::swap(unsorted.layers[0].keys[0], unsorted.layers[0].keys[1]);
        QTest::newRow("key frames out of order") << encodeMovie(unsorted);
        MovieData nan = testmovies::movingRect(4, 10);
        // Comparisons with NaN are false, so a range check of the form x < low || x > high would
        // let it through.
        nan.layers[0].keys[0].x = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("coordinate not a number") << encodeMovie(nan);
        MovieData manyLayers = testmovies::movingRect(4, 10);
        // The added layers are copies of a valid one, so the count alone is wrong, by one.
        manyLayers.layers.resize(Limits::Layers + 1, manyLayers.layers[0]);
        QTest::newRow("too many layers") << encodeMovie(manyLayers);
        MovieData longText = testmovies::movingRect(4, 10);
        longText.layers[0].kind = LayerKind::Text;
        longText.layers[0].text = QString(Limits::TextBytes + 1, QLatin1Char('x'));
        QTest::newRow("text too long") << encodeMovie(longText);
        QTest::newRow("picture not a PNG") << encodeMovie(withPicture("not a png"));
        // At four bytes a pixel, 60000 x 60000 would need 14.4 GB, declared by a file that holds 4
        // x 4 pixels.
        QTest::newRow("picture declared huge")
            << encodeMovie(withPicture(withDeclaredSize(pngOfSize(4, 4), 60000, 60000)));
        // A genuine PNG, one pixel too wide and one pixel high: its area is small, so it is the
        // side that must be checked.
        QTest::newRow("picture beyond the side bound") << encodeMovie(withPicture(pngOfSize(Limits::PictureSide + 1, 1)));
    }
    void refusedFilesGiveZeroFrames() {
        QFETCH(QByteArray, bytes);
        // The result is used without a null check: a refused file must still give a movie object.
        const MoviePtr movie = loadMovie(folder.write(QStringLiteral("bad.swf"), bytes));
        QCOMPARE(movie->frameCount(), 0);
        QCOMPARE(movie->animationFrames(), 0);
    }

    void missingOrSpecialPathsGiveZeroFrames_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("no path") << QString();
        QTest::newRow("missing file") << folder.path(QStringLiteral("absent.swf"));
        QTest::newRow("a folder") << folder.path(QString());
        // Reading this device never reaches an end, so a loader that read to the end of the file
        // would hang here.
        QTest::newRow("a device") << QStringLiteral("/dev/zero");
    }
    void missingOrSpecialPathsGiveZeroFrames() {
        QFETCH(QString, path);
        QCOMPARE(loadMovie(path)->frameCount(), 0);
    }

    void queryTextIsShown_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("ink");
        QTest::newRow("lots") << QStringLiteral("?num=+1手") << true;
        QTest::newRow("amount") << QStringLiteral("?num=-225000元") << true;
        QTest::newRow("empty text") << QStringLiteral("?num=") << false;
        QTest::newRow("no query") << QString() << false;
    }
    void queryTextIsShown() {
        QFETCH(QString, query);
        QFETCH(bool, ink);
        MovieData data = testmovies::movingRect(1, 30);
        data.layers[0].kind = LayerKind::Text;
        // The text to draw comes from the query after the path, not from the file.
        data.layers[0].fromQuery = true;
        data.layers[0].pixelSize = 16;
        data.layers[0].keys = {KeyFrame{.x = 50, .y = 25}};
        // The query is joined to the path after the file is written, so loadMovie has to split it
        // off to find the file.
        const MoviePtr movie = loadMovie(folder.write(QStringLiteral("text.swf"), encodeMovie(data)) + query);
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        movie->render(painter, 0, image.rect(), false);
        // Drawing has to be finished before the pixels are read.
        painter.end();
        QCOMPARE(inkPixels(image) > 20, ink);
    }

    void renderFitsTheStageShowingAll_data() {
        QTest::addColumn<bool>("opaque");
        // The colour expected everywhere outside the square, within the stage as well as above and
        // below it.
        QTest::addColumn<QRgb>("letterbox");
        QTest::newRow("transparent: only the shapes") << false << QRgb(0);
        QTest::newRow("opaque: the stage colour everywhere") << true << qRgb(255, 255, 255);
    }
    void renderFitsTheStageShowingAll() {
        QFETCH(bool, opaque);
        QFETCH(QRgb, letterbox);
        // A 100 x 50 stage in a 200 x 200 target: scaled by 2 and centred, rows 50 to 149.
        const MoviePtr movie = loadMovie(folder.write(QStringLiteral("fit.swf"),
                                                      encodeMovie(testmovies::movingRect(2, 10))));
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        movie->render(painter, 0, image.rect(), opaque);
        painter.end();
        QCOMPARE(image.pixel(100, 40), letterbox);
        QCOMPARE(image.pixel(100, 160), letterbox);
        // The middle of the stage, away from the square: the stage background itself is painted
        // when opaque and left clear otherwise.
        QCOMPARE(image.pixel(100, 100), letterbox);
        // Target (20, 100) is stage (20 / 2, (100 - 50) / 2) = (10, 25).
        QCOMPARE(image.pixel(20, 100), qRgb(0, 0, 255)); // the square on frame 0, centred at stage x 10
        QCOMPARE(image.pixel(20, 70), letterbox);        // 20 stage pixels high: up to row 80 only
    }
};

QTEST_MAIN(TestMovieLoader)
#include "tst_movieloader.moc"
