// An installed program on the virtual scheduler: the movie files go to the runtime folder, the starting tables of
// the installed data folder are read until the player saves tables of their own in their data folder, and the
// installed folder is never written. Ended at once mid-game, it leaves no movie file and no result.
#include "mainscreen/FrmMain.h"
#include "program/ScreenForms.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"
#include "support/TestRuntime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray StartingTables = QByteArray("Starter\t0\t0\r\n").repeated(10);

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList movieFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.swf")}, QDir::Files | QDir::Hidden | QDir::System);
}

class Installed {
public:
    Installed() {
        QFile rank(installedDataDir.filePath(QStringLiteral("rank.dat")));
        rank.open(QIODevice::WriteOnly);
        rank.write(StartingTables);
    }

    // Start-up through the logo and welcome screens to the trading screen.
    FrmMain& toTheTradingScreen() {
        const auto runsAlone = [](int, std::function<void(int)>) { return true; };
        if (!ModRunMain::Main(program, runsAlone) ||
            !t.scheduler.runUntil([this] { return program.globals().MainShown; }, 1000000))
            qFatal("the trading screen never showed");
        return program.screenAs<FrmMain>(Screen::Main);
    }
    void click(platform::Form& form, const platform::Control& control) {
        const QPointF at = control.designRect().center();
        form.mousePress(platform::LeftButton, at);
        form.mouseRelease(platform::LeftButton, at);
        t.scheduler.advance(25);
    }
    QString dataRankFile() const { return dataDir.filePath(QStringLiteral("kivora/rank.dat")); }

    QTemporaryDir installedDataDir;
    QTemporaryDir runtimeDir;
    QTemporaryDir dataDir;
    TestRuntime t;
    Program program{t.runtime,
                    {runtimeDir.path(), dataDir.filePath(QStringLiteral("kivora/rank.dat")),
                     installedDataDir.filePath(QStringLiteral("rank.dat"))},
                    screenForms()};
};

} // namespace

class TstInstalled : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playsFromTheUsersFolders();
    void endsAtOnceMidGame();
};

void TstInstalled::playsFromTheUsersFolders() {
    Installed in;
    QVERIFY(QDir(in.dataDir.path()).mkdir(QStringLiteral("kivora")));
    FrmMain& f = in.toTheTradingScreen();
    QCOMPARE(f.RankWinner[0].caption(), QStringLiteral("Starter"));
    QVERIFY(movieFiles(in.runtimeDir.path()).contains(QStringLiteral("Button_Sound.swf")));

    // A long held while the price rises (every draw 0.5: up), then stopped: a winner, who gives a name.
    in.t.dialogs.answers.push_back(QStringLiteral("Zoe"));
    in.click(f, f.Img_button_start);
    in.t.scheduler.runUntil([&] { return f.state.GameRunning; }, 100000);
    in.click(f, f.Img_button_buy_add);
    in.t.scheduler.advance(5000);
    in.click(f, f.Img_button_stop);
    in.t.scheduler.advance(10000);
    QVERIFY(contents(in.dataRankFile()).startsWith("Zoe\t"));
    QCOMPARE(f.RankWinner[0].caption(), QStringLiteral("Zoe"));

    // The installed data folder holds what it held, and nothing else.
    QCOMPARE(QDir(in.installedDataDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("rank.dat")});
    QCOMPARE(contents(in.installedDataDir.filePath(QStringLiteral("rank.dat"))), StartingTables);
}

void TstInstalled::endsAtOnceMidGame() {
    Installed in;
    FrmMain& f = in.toTheTradingScreen();
    in.click(f, f.Img_button_start);
    in.t.scheduler.runUntil([&] { return f.state.GameRunning; }, 100000);
    in.click(f, f.Img_button_buy_add);
    QVERIFY(!movieFiles(in.runtimeDir.path()).isEmpty());

    ModRunMain::DeleteMediaFilesUsed(in.program);
    QCOMPARE(movieFiles(in.runtimeDir.path()), QStringList());
    QVERIFY(in.t.dialogs.shown.empty());
    QVERIFY(!QFile::exists(in.dataRankFile()));
}

QTEST_MAIN(TstInstalled)
#include "tst_installed.moc"
