// The form's window and the desktop: the window manager's close request goes to the screen, which decides, and a
// control's tool tip shows when the pointer rests on it.
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Image.h"
#include "platform/ScaledPictures.h"
#include "support/TestRuntime.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

using namespace platform;

namespace {

class CloseCountingForm final : public Form {
public:
    using Form::Form;
    int closeRequests = 0;

protected:
    void onCloseRequest() override { ++closeRequests; }
};

} // namespace

class TstFormWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The close request used to be dropped: the window manager's close button did nothing at all.
    void closeRequestReachesTheScreenAndTheWindowStays() {
        TestRuntime t;
        CloseCountingForm form(t.runtime, QStringLiteral("f"));
        form.show();
        ScaledPictures pictures;
        FormWindow window(form, pictures);
        window.resize(1024, 768);
        window.show();
        QVERIFY(!window.close());
        QTRY_COMPARE(form.closeRequests, 1);
        QVERIFY(window.isVisible());
    }

    void toolTipShowsOnRest_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPointF>("design");
        QTest::addColumn<QString>("tip");
        QTest::newRow("on the button") << QSize(1024, 768) << QPointF(991, 15) << QStringLiteral("关闭");
        QTest::newRow("on the button, scaled") << QSize(1920, 1080) << QPointF(991, 15) << QStringLiteral("关闭");
        QTest::newRow("beside it") << QSize(1024, 768) << QPointF(900, 15) << QString();
    }
    // Controls carried tool tips that nothing ever displayed.
    void toolTipShowsOnRest() {
        QFETCH(QSize, screen);
        QFETCH(QPointF, design);
        QFETCH(QString, tip);
        TestRuntime t;
        Form form(t.runtime, QStringLiteral("f"));
        Image close(form, QStringLiteral("button_WinClose"));
        close.move(14715, 75, 300, 300);
        close.toolTip = QStringLiteral("关闭");
        form.show();
        ScaledPictures pictures;
        FormWindow window(form, pictures);
        window.resize(screen);
        window.show();
        QToolTip::hideText();
        const QPoint at = window.placement().transform().map(design).toPoint();
        QHelpEvent rest(QEvent::ToolTip, at, window.mapToGlobal(at));
        QApplication::sendEvent(&window, &rest);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        QToolTip::hideText();
    }
};

QTEST_MAIN(TstFormWindow)
#include "tst_formwindow.moc"
