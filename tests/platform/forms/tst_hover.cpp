// Picture buttons light up under the pointer while enabled; a gray (disabled) one stays as it is, and the light goes
// when the pointer leaves.
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/ScaledPictures.h"
#include "support/TestRuntime.h"

#include <QPainter>
#include <QTest>

using namespace platform;

namespace {

// A QImage starts with undefined pixels, so comparing two renders as whole images relies on
// form.paint covering the full design size, background included.
QImage render(const Form& form) {
    QImage image(Form::DesignWidth, Form::DesignHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    ScaledPictures pictures;
    Canvas canvas(painter, {}, pictures, image.rect());
    form.paint(canvas);
    return image;
}

} // namespace

// Each row renders the same form three times, at rest, after a pointer move and after the pointer
// has left, and compares the pictures as wholes.
class TstHover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lightsUpOnlyEnabledButtonsUnderThePointer_data() {
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("lit");
        QTest::newRow("over an enabled button") << true << true << QPointF(40, 30) << true;
        QTest::newRow("over a gray button") << true << false << QPointF(40, 30) << false;
        QTest::newRow("beside the button") << true << true << QPointF(150, 80) << false;
        QTest::newRow("over a picture that is no button") << false << true << QPointF(40, 30) << false;
    }
    void lightsUpOnlyEnabledButtonsUnderThePointer() {
        QFETCH(bool, highlight);
        QFETCH(bool, enabled);
        QFETCH(QPointF, pointer);
        QFETCH(bool, lit);
        TestRuntime t;
        Form form(t.runtime, QStringLiteral("f"));
        // A known background lets the pixel at (150, 80), outside the 80x60 face, show that the
        // light does not spill past the button.
        form.setBackColor(Qt::black);
        QImage face(80, 60, QImage::Format_ARGB32);
        face.fill(QColor(40, 90, 160));
        Image button(form, QStringLiteral("button"));
        button.setPicture(std::make_shared<Picture>(QStringLiteral("face"), -1, face));
        button.setHoverHighlight(highlight);
        button.setEnabled(enabled);
        form.show();
        const QImage rest = render(form);
        form.mouseMove(pointer);
        const QImage hovered = render(form);
        QCOMPARE(hovered != rest, lit);
        // The comparison above only proves a difference, which a darker button would also give.
        // The face colour (40, 90, 160) has a lightness of about 100, and hovering must raise it.
        if (lit)
            QVERIFY(QColor(hovered.pixel(40, 30)).lightness() > QColor(rest.pixel(40, 30)).lightness());
        QCOMPARE(QColor(hovered.pixel(150, 80)), QColor(Qt::black));
        // The empty point is (0, 0), so it is the false flag and not the position that tells the
        // form the pointer has left.
        form.mouseMove({}, false);
        QCOMPARE(render(form), rest);
    }
};

QTEST_MAIN(TstHover)
#include "tst_hover.moc"
