// The press protocol of the picture buttons: held and released names, cursors, and when a click acts.
#include "MainScreenHarness.h"

#include <QTest>

using platform::LeftButton;
using platform::RightButton;

// Sends presses, releases and keys to the main form and checks `state.PressedButton`, the string
// that carries a press from one event to the next. A left press on a button stores its held name,
// the release appends '1', and an empty string means that nothing is armed. Each test builds its
// own harness, so no press leaks into another. Several tests preset the string to tell a press
// that clears it from one that leaves it alone.
class TestButtonPress : public QObject {
    Q_OBJECT

    platform::Image& control(MainScreenHarness& h, const QString& name) {
        FrmMain& f = *h.frm;
        platform::Image* all[] = {
            &f.Img_button_start,    &f.Img_button_stop,     &f.Img_button_exit,    &f.Img_button_buy_add,
            &f.Img_button_sale_sub, &f.Img_button_sale_add, &f.Img_button_buy_sub, &f.Img_button_AddBail,
            &f.button_WinClose,     &f.button_WinMin,       &f.Img_hand,           &f.Img_Button_CloseTip};
        // The match is on the control's run-time `name()`, not on the member's spelling. The
        // returned reference belongs to the harness's form and must not outlive it.
        for (platform::Image* image : all) {
            if (image->name() == name)
                return *image;
        }
        // `qFatal` ends the program, so a misspelt row stops the whole run and no return is needed
        // here.
        qFatal("no control %s", qPrintable(name));
    }

private Q_SLOTS:
    void namesOfEveryButton_data() {
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QString>("held");
        // The held name can't be built by prefixing the control's name: `Img_button_exit` arms
        // `FrmMain_Img_button_Exit`, with a capital E.
        const char* rows[][2] = {
            {"Img_button_start", "FrmMain_Img_button_start"},
            {"Img_button_stop", "FrmMain_Img_button_stop"},
            {"Img_button_exit", "FrmMain_Img_button_Exit"},
            {"Img_button_buy_add", "FrmMain_Img_button_buy_add"},
            {"Img_button_sale_sub", "FrmMain_Img_button_sale_sub"},
            {"Img_button_sale_add", "FrmMain_Img_button_sale_add"},
            {"Img_button_buy_sub", "FrmMain_Img_button_buy_sub"},
            {"Img_button_AddBail", "FrmMain_Img_button_AddBail"},
            {"button_WinClose", "FrmMain_button_WinClose"},
            {"button_WinMin", "FrmMain_button_WinMin"},
            {"Img_hand", "FrmMain_Img_hand"},
            {"Img_Button_CloseTip", "FrmMain_Img_Button_CloseTip"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    // Every button arms its own names; released away from the button, nothing acts.
    void namesOfEveryButton() {
        QFETCH(QString, controlName);
        QFETCH(QString, held);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        platform::Image& button = control(h, controlName);
        // The top-up button shows only inside the prompt box of a margin call.
        f.PromptBox.setVisible(&button == &f.Img_button_AddBail);
        // The press must reach the button whatever state the idle form left it in; a disabled one
        // would pass it to the form.
        button.setVisible(true);
        button.setEnabled(true);

        h.press(button);
        QCOMPARE(f.state.PressedButton, held);
        QVERIFY(h.pressedCursor());
        h.releaseAt(MainScreenHarness::background());
        // The '1' is added even though the release was elsewhere, so the name alone doesn't prove
        // a click.
        QCOMPARE(f.state.PressedButton, held + QLatin1Char('1'));
        QCOMPARE(f.mouseIcon(), f.press.normalCursor());
        // The ticks give a wrongly accepted click time to act; the checks below would then show a
        // started game, a closed form or a changed window state.
        h.ticks(10);
        QVERIFY(!f.state.GameRunning);
        QVERIFY(f.loaded());
        QCOMPARE(f.windowState(), platform::WindowState::Maximized);
    }

    // Dragged off the start button: armed but no click, so no game; the next press on the background disarms.
    void pressDragReleaseOutside() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.press(f.Img_button_start);
        h.releaseAt(MainScreenHarness::background());
        h.ticks(80);
        QVERIFY(!f.state.GameRunning);
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_start1"));
        h.press(f.Lbl_Bail);
        h.releaseAt(MainScreenHarness::centre(f.Lbl_Bail));
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_start1"));
        // The press empties the name, and the release must not turn the empty string into "1".
        h.clickAt(MainScreenHarness::background());
        QCOMPARE(f.state.PressedButton, QString());
    }

    void rightPressDuringLeftPress() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        const QPointF start = MainScreenHarness::centre(f.Img_button_start);
        f.mousePress(LeftButton, start);
        // The second mouse button cancels the press already under way. The left release then comes
        // over the start button but finds an empty name, so no game starts.
        f.mousePress(RightButton, start);
        QCOMPARE(f.state.PressedButton, QString());
        f.mouseRelease(RightButton, start);
        f.mouseRelease(LeftButton, start);
        QCOMPARE(f.state.PressedButton, QString());
        h.ticks(10);
        QVERIFY(!f.state.GameRunning);
    }

    void rightClickOnEnabledButton() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        // Another button's name is preset, so the empty string below proves that the right press
        // cleared it.
        f.state.PressedButton = QStringLiteral("FrmMain_Img_button_stop1");
        h.press(f.Img_button_start, RightButton);
        QVERIFY(!h.pressedCursor());
        QCOMPARE(f.state.PressedButton, QString());
        h.releaseAt(MainScreenHarness::centre(f.Img_button_start), RightButton);
        QVERIFY(!f.state.GameRunning);
    }

    // Labels, the chart, the prompt box and the ticker only swap the cursor; the armed button stays armed.
    void cursorOnlyControls() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        f.PromptBox.setVisible(true);
        // A fixed left edge keeps the ticker's centre, where the press goes, at a known place.
        f.Img_ScrollText.setLeft(0);
        f.state.PressedButton = QStringLiteral("FrmMain_Img_button_start1");
        const platform::Control* controls[] = {&f.Lbl_Bail, &f.Lbl_Futures_Price, &f.GaugeBoard1, &f.Img_PromptBox_Ball,
                                               &f.Img_ScrollText};
        // All the controls share one form, so the armed name has to survive every press in turn.
        for (const platform::Control* control : controls) {
            h.press(*control);
            QVERIFY2(h.pressedCursor(), qPrintable(control->name()));
            h.releaseAt(MainScreenHarness::centre(*control));
            QVERIFY2(!h.pressedCursor(), qPrintable(control->name()));
            QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_start1"));
        }
    }

    // A trade notice is a movie player over the account fields: a press on it, even between two fields, is its own
    // and does nothing, where the form beneath would show the pressed cursor and disarm the armed button.
    void pressOnATradeNotice() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        // Halfway between one label's bottom and the next one's top: 300 and 310 would give 305.
        const QPointF betweenFields(
            900, (f.Lbl_Sells_Holds.designRect().bottom() + f.Lbl_Fund_Usable.designRect().top()) / 2);
        // These two checks make sure the press really lands on a visible notice; otherwise the
        // test would prove nothing about it.
        QVERIFY(f.Swf_Rise[2].visible());
        QVERIFY(f.Swf_Rise[2].designRect().contains(betweenFields));
        f.state.PressedButton = QStringLiteral("FrmMain_Img_button_stop1");
        f.mousePress(LeftButton, betweenFields);
        QVERIFY(!h.pressedCursor());
        f.mouseRelease(LeftButton, betweenFields);
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_stop1"));
        QVERIFY(f.state.GameRunning);
    }

    void keysDoNothing() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        for (int key : {0x1B, 0x0D, 0x20, 0x41}) {
            f.keyPress(key);
            f.keyRelease(key);
        }
        // A reaction put off until the tick would show only after these.
        h.ticks(10);
        QVERIFY(f.loaded());
        QVERIFY(!f.state.GameRunning);
    }
};

QTEST_MAIN(TestButtonPress)
#include "tst_buttonpress.moc"
