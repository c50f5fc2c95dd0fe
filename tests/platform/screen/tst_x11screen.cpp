// Drawing on a real X11 window: a picture's part put from the display, plain or blended there under an overlay, and
// with a colour where it reaches past the picture, shows what the same part by hand gives, and a picture kept there
// is never taken for another one.
#include "platform/pixels/Blend.h"
#include "platform/screen/X11Screen.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace platform;

namespace {

// Opaque pixels, each unlike its neighbours, different for each seed.
QImage noise(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000 | (seed >> 8);
        }
    }
    return image;
}

// A colour from clear to opaque along the rows, premultiplied: a faded end.
QImage fade(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < size.width(); ++x) {
        QColor colour(15, 45, 92);
        colour.setAlphaF(float(x + 0.5) / float(size.width()));
        for (int y = 0; y < size.height(); ++y)
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qPremultiply(colour.rgba());
    }
    return image;
}

// What `part` of `picture` shows, `bare` where it reaches past the picture.
QImage partOf(const QImage& picture, const QRect& part, QColor bare) {
    QImage image(part.size(), QImage::Format_RGB32);
    image.fill(bare);
    const QRect inside = part & picture.rect();
    QPainter(&image).drawImage(inside.topLeft() - part.topLeft(), picture.copy(inside));
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class TstX11Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void partsShowAsByHandAndEachPictureStaysApart() {
        QWidget window;
        window.setGeometry(0, 0, 300, 120);
        const auto screen = openX11Screen(window);
        QVERIFY(screen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage overlay = fade({40, 35});
        // More strips than the display keeps: the first comes back after it was let go.
        std::vector<QImage> strips;
        for (quint32 seed = 1; seed <= 8; ++seed)
            strips.push_back(noise({900, 35}, seed));
        strips.push_back(strips.front());
        const QPoint at(10, 20);
        const auto shownAt = [&] {
            screen->flush();
            return window.screen()
                ->grabWindow(window.winId(), at.x(), at.y(), overlay.width(), overlay.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QColor bare(200, 120, 40);
        // Within the strip, reaching past its either end or its top, and wholly past it.
        const QPoint froms[] = {{0, 0}, {517, 0}, {860, 0}, {-15, 0}, {880, 0}, {517, -10}, {-50, 0}};
        for (const QImage& strip : strips) {
            for (const QPoint from : froms) {
                const QRect part(from, overlay.size());
                const QString where =
                    QStringLiteral("strip %1 from %2, %3").arg(&strip - strips.data()).arg(from.x()).arg(from.y());
                QVERIFY(screen->putPart(at, strip, part, {}, bare));
                QVERIFY2(shownAt() == partOf(strip, part, bare), qPrintable(where));
                QVERIFY(screen->putPart(at, strip, part, overlay, bare));
                QImage expected = partOf(strip, part, bare);
                layOver(expected, overlay);
                // The display rounds its own way: at most one step a channel.
                QVERIFY2(largestDifference(shownAt(), expected) <= 1, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(TstX11Screen)
#include "tst_x11screen.moc"
