// A form's named controls over Qt's accessibility: the window's tree lists them in the order they were named, where
// they lie on the screen, and a press does what a click does. (What a listener hears of changes needs a live
// accessibility bus: the e2e case "accessibility" listens.)
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/screen/FormWindow.h"
#include "support/TestRuntime.h"

#include <QAccessible>
#include <QDialog>
#include <QTest>

using namespace platform;

namespace {

class ClickCountingForm final : public Form {
public:
    using Form::Form;
    int clicks = 0;

protected:
    void onClick() override { ++clicks; }
};

std::function<QString()> fixed(const QString& text) {
    return [text] { return text; };
}

struct Screen {
    TestRuntime t;
    ClickCountingForm form{t.runtime, QStringLiteral("f")};
    Image button{form, QStringLiteral("button")};
    Label price{form, QStringLiteral("price")};
    Image hotspot{form, QStringLiteral("hotspot")}; // named nothing: not in the tree
    int buttonClicks = 0;
    ScaledPictures pictures;
    std::unique_ptr<FormWindow> window;
    QAccessibleInterface* tree = nullptr;

    Screen() {
        button.move(1500, 1500, 1500, 600);
        button.onClick = [this] { ++buttonClicks; };
        price.move(6000, 1500, 1500, 300);
        price.setCaption(QStringLiteral("5000"));
        hotspot.move(0, 0, 300, 300);
        button.setAccessible({AccessibleRole::Button, fixed(QStringLiteral("开始")), {}});
        price.setAccessible(
            {AccessibleRole::Text, fixed(QStringLiteral("当前指数：")), [this] { return price.caption(); }});
        form.show();
        window = std::make_unique<FormWindow>(form, pictures);
        window->resize(1920, 1080);
        window->show();
        tree = QAccessible::queryAccessibleInterface(window.get());
    }
    void press(int node) {
        tree->child(node)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents(window.get());
    }
};

} // namespace

class TstFormAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsTheNamedControls() {
        Screen s;
        QCOMPARE(s.tree->role(), QAccessible::Window);
        QCOMPARE(s.tree->childCount(), 2);
        QCOMPARE(s.tree->child(0)->text(QAccessible::Name), QStringLiteral("开始"));
        QCOMPARE(s.tree->child(0)->role(), QAccessible::Button);
        QCOMPARE(s.tree->child(1)->role(), QAccessible::StaticText);
        QCOMPARE(s.tree->child(1)->textInterface()->text(0, -1), QStringLiteral("5000"));
        QCOMPARE(s.tree->indexOfChild(s.tree->child(1)), 1);
        // Placed as the design is on the screen: 1920 x 1080 shows it at 1.40625 from x = 240.
        QCOMPARE(s.tree->child(0)->rect(), QRect(s.window->mapToGlobal(QPoint(240 + 141, 141)), QSize(140, 56)));
    }

    void pressClicks_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("buttonClicks");
        QTest::addColumn<int>("formClicks");
        QTest::newRow("enabled: the button") << true << 1 << 0;
        QTest::newRow("disabled: the form under it, as for the mouse") << false << 0 << 1;
    }
    void pressClicks() {
        QFETCH(bool, enabled);
        QFETCH(int, buttonClicks);
        QFETCH(int, formClicks);
        Screen s;
        s.button.setEnabled(enabled);
        QCOMPARE(bool(s.tree->child(0)->state().disabled), !enabled);
        s.press(0);
        QCOMPARE(s.buttonClicks, buttonClicks);
        QCOMPARE(s.form.clicks, formClicks);
    }

    // The mouse cannot click the screen behind a modal dialog, and neither can a press.
    void pressWaitsOutAModalDialog() {
        Screen s;
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        s.press(0);
        QCOMPARE(s.buttonClicks, 0);
        dialog.hide();
        s.press(0);
        QCOMPARE(s.buttonClicks, 1);
    }

    // A control that goes leaves the form's list: a window made later never reaches for it.
    void goneControlLeavesTheList() {
        TestRuntime t;
        Form form(t.runtime, QStringLiteral("f"));
        {
            Label gone(form, QStringLiteral("gone"));
            gone.setAccessible({AccessibleRole::Text, fixed(QStringLiteral("x")), {}});
            QCOMPARE(form.accessibleControls().size(), std::size_t(1));
        }
        QVERIFY(form.accessibleControls().empty());
    }
};

QTEST_MAIN(TstFormAccessible)
#include "tst_formaccessible.moc"
