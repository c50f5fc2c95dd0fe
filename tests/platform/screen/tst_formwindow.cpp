// The form's window and the desktop: the window manager's close request goes to the screen, which decides, a
// control's tool tip shows when the pointer rests on it, and an unloaded form's window goes.
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/screen/FormWindow.h"
#include "platform/screen/QtFormHost.h"
#include "support/TestRuntime.h"

#include <QHelpEvent>
#include <QPointer>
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

// Unloads when pressed, as the intro screens do when they are skipped.
class UnloadOnPressForm final : public Form {
public:
    using Form::Form;

protected:
    void onMouseDown(const MouseEvent&) override { unload(); }
};

FormWindow* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<FormWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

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

    void windowGoesWhenItsFormUnloads_data() {
        QTest::addColumn<bool>("fromItsOwnEvent");
        QTest::newRow("from a timer") << false;
        QTest::newRow("from a press on the window") << true;
    }
    // At once, its buffer with it, before the next screen's window paints; from inside one of the window's own
    // events, once that is over.
    void windowGoesWhenItsFormUnloads() {
        QFETCH(bool, fromItsOwnEvent);
        TestRuntime t;
        QtFormHost host(t.display);
        Runtime runtime{t.scheduler, host, t.display, t.dialogs, t.random, t.sound};
        UnloadOnPressForm form(runtime, QStringLiteral("f"));
        form.show();
        const QPointer<FormWindow> window = shownWindow();
        QVERIFY(window);
        if (fromItsOwnEvent)
            QTest::mousePress(window, Qt::LeftButton, {}, QPoint(10, 10));
        else
            form.unload();
        QCOMPARE(bool(window), fromItsOwnEvent);
        QVERIFY(!shownWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }
};

QTEST_MAIN(TstFormWindow)
#include "tst_formwindow.moc"
