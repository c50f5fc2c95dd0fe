// The form's window and the desktop: the window manager's close request goes to the screen, which decides, a
// control's tool tip shows when the pointer rests on it, and an unloaded form's window goes.
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/screen/FormWindow.h"
#include "platform/screen/QtFormHost.h"
#include "platform/screen/ToolTipWindow.h"
#include "support/TestRuntime.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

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
        QTest::newRow("on the button, 1920 x 1080") << QSize(1920, 1080) << QPointF(991, 15) << QStringLiteral("关闭");
        QTest::newRow("on the button, 3840 x 2160") << QSize(3840, 2160) << QPointF(991, 15) << QStringLiteral("关闭");
        QTest::newRow("beside it") << QSize(1024, 768) << QPointF(900, 15) << QString();
    }
    // Controls carried tool tips that nothing ever displayed; then the toolkit's own, unscaled. The game's tip is
    // as tall on the design at every size, and goes when the pointer leaves the control.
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
        // The tip has no meta-object of its own for the toolkit's typed search.
        const ToolTipWindow* shown = nullptr;
        for (const QObject* child : window.children())
            shown = shown ? shown : dynamic_cast<const ToolTipWindow*>(child);
        QVERIFY(shown);
        const QPoint at = window.placement().transform().map(design).toPoint();
        QHelpEvent rest(QEvent::ToolTip, at, window.mapToGlobal(at));
        QApplication::sendEvent(&window, &rest);
        QCOMPARE(shown->isVisible() ? shown->text() : QString(), tip);
        if (tip.isEmpty())
            return;
        const double designHeight = shown->height() * window.devicePixelRatioF() / window.placement().scale;
        QVERIFY2(designHeight > 18 && designHeight < 26, qPrintable(QString::number(designHeight)));
        QMouseEvent away(QEvent::MouseMove, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &away);
        QVERIFY(!shown->isVisible());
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
