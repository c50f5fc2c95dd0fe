// The whole life of the program on virtual time: start-up, logo, welcome, trading screen, farewell, exit code 0.
#include "mainscreen/FrmMain.h"
#include "program/ScreenForms.h"
#include "screens/FrmBye.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"
#include "support/TestRuntime.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TstLifecycle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startToExit();
};

void TstLifecycle::startToExit() {
    TestRuntime t(QSize(1920, 1080));
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), screenForms());
    QVERIFY(ModRunMain::Main(program, [](int, std::function<void(int)>) { return true; }));
    const Globals& g = program.globals();

    QVERIFY(t.scheduler.runUntil([&] { return g.MainShown; }, 5000));
    QVERIFY(!g.LogoShown && !g.WelcomeShown);
    QVERIFY(t.scheduler.nowMs() > 14000 && t.scheduler.nowMs() < 15000);

    // Leaving the trading screen: the farewell screen, then the end of the program.
    program.screenAs<FrmBye>(Screen::Bye).show();
    program.screenAs<FrmMain>(Screen::Main).unload();
    QVERIFY(g.ByeShown && !g.MainShown);
    QVERIFY(t.scheduler.runUntil([&] { return program.exited(); }, 100000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(t.display.presentationSize(), QSize(1920, 1080));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

QTEST_MAIN(TstLifecycle)
#include "tst_lifecycle.moc"
