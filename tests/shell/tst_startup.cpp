// The start of the program and its end on the virtual scheduler: single instance, display mode, FrmTip.
#include "platform/forms/Form.h"
#include "program/ScreenForms.h"
#include "screens/FrmLogo.h"
#include "shell/FrmTip.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"
#include "support/TestRuntime.h"

#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

// Starts the program through ModRunMain::Main on virtual services and checks what it leaves
// behind: exit code, globals, dialogs, display size and the shown screen. The tests hand Main an
// instance claim, a callable whose answer decides whether this copy may go on, and runsAlone
// builds the one that says yes. That claim asserts the code 65 it receives. Given a pointer, it
// also moves Main's activation callback there, so a test can call it later as another copy would;
// the pointer must stay valid until Main has made the claim.
ModRunMain::InstanceClaim runsAlone(std::function<void(int)>* activation = nullptr) {
    return [activation](int code, std::function<void(int)> onActivate) {
        Q_ASSERT(code == 65);
        if (activation)
            *activation = std::move(onActivate);
        return true;
    };
}

} // namespace

class TstStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAndEnds_data();
    void startsAndEnds();
    void secondCopyEndsAtOnceWithoutMessage();
    void startupErrorIsShownAndEndsTheProgram();
    void unknownFolderEndsTheProgramInsteadOfUsingTheRoot();
    void activationRaisesTheShownScreen();
};

void TstStartup::startsAndEnds_data() {
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<int>("modeChanges");
    // The program presents itself at 1024 x 768. A desktop of that size needs no change, while a
    // larger one counts two: one on the way in and one back at the end.
    QTest::newRow("desktop 1024x768 is left alone") << QSize(1024, 768) << 0;
    QTest::newRow("desktop 1280x1024 switched and restored") << QSize(1280, 1024) << 2;
    QTest::newRow("desktop 1920x1080 switched and restored") << QSize(1920, 1080) << 2;
}

void TstStartup::startsAndEnds() {
    QFETCH(QSize, desktop);
    QFETCH(int, modeChanges);
    TestRuntime t(desktop);
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), screenForms());

    // Main returns while the program is still running: the logo is up, and FrmTip is loaded but
    // stays hidden. What follows happens only when the test runs the scheduler.
    QVERIFY(ModRunMain::Main(program, runsAlone()));
    Globals& g = program.globals();
    QCOMPARE(g.AppPath, dir.path() + QLatin1Char('/'));
    QCOMPARE(QSize(g.OrigScreenWidth, g.OrigScreenHeight), desktop);
    QCOMPARE(t.display.presentationSize(), QSize(1024, 768));
    QVERIFY(g.TipLoaded);
    QVERIFY(g.LogoShown);
    QVERIFY(program.frmTip().loaded());
    QVERIFY(!program.frmTip().shown());
    QVERIFY(program.screenAs<FrmLogo>(Screen::Logo).shown());

    // The farewell screen enables Timer1; its first tick ends the program.
    program.frmTip().Timer1.setEnabled(true);
    // Virtual time moves only in here. The bound turns a tick that never ends the program into a
    // failed check instead of an endless wait.
    QVERIFY(t.scheduler.runUntil([&] { return program.exited(); }, 10));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!g.TipLoaded);
    QCOMPARE(t.display.presentationSize(), desktop);
    QCOMPARE(t.display.changes(), modeChanges);
}

void TstStartup::secondCopyEndsAtOnceWithoutMessage() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), screenForms());
    // A refused claim is a normal end, not an error: Main returns false but the exit code is 0,
    // and neither a dialog nor a window has appeared.
    QVERIFY(!ModRunMain::Main(program, [](int, std::function<void(int)>) { return false; }));
    QVERIFY(program.exited());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(t.dialogs.shown.empty());
    QVERIFY(t.host.shown.empty());
}

void TstStartup::startupErrorIsShownAndEndsTheProgram() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), screenForms());
    // The claim serves as a place to throw from inside Main. The exception must not escape: its
    // text is set into the middle of the message, and exit code 1 tells this end from the quiet 0
    // of a second copy.
    QVERIFY(!ModRunMain::Main(program,
                              [](int, std::function<void(int)>) -> bool { throw std::runtime_error("找不到资源"); }));
    QVERIFY(program.exited());
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(t.dialogs.shown.size(), 1u);
    const auto& box = t.dialogs.shown.front();
    QCOMPARE(box.title, QStringLiteral("Kivora"));
    QCOMPARE(box.icon, platform::MessageIcon::Critical);
    QCOMPARE(box.text,
             QStringLiteral("启动 Kivora 时遇到问题，找不到资源，应用程序无法继续运行，请与应用程序提供商联系解决。"));
}

// An empty folder would make every file name a name in the root: as root the game wrote its files there.
void TstStartup::unknownFolderEndsTheProgramInsteadOfUsingTheRoot() {
    TestRuntime t;
    Program program(t.runtime, QString(), screenForms());
    // The claim says yes, so only the empty folder can stop the start. AppPath must stay empty
    // rather than become a lone slash, which is what adding the usual closing slash would give.
    QVERIFY(!ModRunMain::Main(program, runsAlone()));
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.globals().AppPath.isEmpty());
    QVERIFY(!program.globals().TipLoaded);
    QCOMPARE(t.dialogs.shown.size(), 1u);
    QVERIFY(t.dialogs.shown.front().text.contains(QStringLiteral("找不到程序所在的文件夹")));
}

void TstStartup::activationRaisesTheShownScreen() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), screenForms());
    std::function<void(int)> activate;
    QVERIFY(ModRunMain::Main(program, runsAlone(&activate)));
    QVERIFY(activate);
    // Minimising the logo and clearing the foreground gives a known start, so both changes checked
    // below must come from the callback.
    program.screenAs<FrmLogo>(Screen::Logo).setWindowState(platform::WindowState::Minimized);
    t.host.foreground = nullptr;

    activate(66); // not the activation code
    QCOMPARE(t.host.foreground, nullptr);
    // The same code that Main passed to the claim. It has to bring the logo to the front and also
    // take it from minimised back to maximised.
    activate(65);
    QCOMPARE(t.host.foreground, &program.screenAs<FrmLogo>(Screen::Logo));
    QCOMPARE(program.screenAs<FrmLogo>(Screen::Logo).windowState(), platform::WindowState::Maximized);
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
