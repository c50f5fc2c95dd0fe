// The start of the toolkit with a display that cannot be opened: one line and exit code 1, never an abort.
#include "platform/screen/QtSession.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The test starts its own executable again with `--child`, and `main` then builds a `QtSession`
// instead of running tests. Reaching `puts` there would print text and return 0, so the row passes
// only if the session ends the process itself.
class TstQtSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unreachableDisplayEndsInOneLine_data();
    void unreachableDisplayEndsInOneLine();
};

void TstQtSession::unreachableDisplayEndsInOneLine_data() {
    QTest::addColumn<QStringList>("variables"); // name, value, name, value...
    QTest::addColumn<QString>("display");
    QTest::newRow("X display without a server") << QStringList{"DISPLAY", ":9317"} << ":9317";
    QTest::newRow("Wayland display without a compositor")
        << QStringList{"WAYLAND_DISPLAY", "kivora-nowhere", "QT_QPA_PLATFORM", "wayland"} << "kivora-nowhere";
}

void TstQtSession::unreachableDisplayEndsInOneLine() {
    QFETCH(QStringList, variables);
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tester's own desktop must not leak in: an inherited `WAYLAND_DISPLAY`, for one, could
    // give the X row a working display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
        env.insert(variables[i], variables[i + 1]);
    // Without a runtime folder the Wayland client library would print a complaint of its own.
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    QVERIFY(child.waitForFinished(30000));
    // Checked before the exit code, which means something only after a normal exit; an abort
    // counts as `CrashExit`.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    // Splitting empty output also gives one piece, so a silent child passes the count and fails on
    // the prefix below.
    const QList<QByteArray> lines = child.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.front().startsWith("kivora: cannot open the display \"" + display.toUtf8() + '"'));
    QCOMPARE(child.readAllStandardOutput(), QByteArray());
}

int main(int argc, char** argv) {
    // Decided before `app` exists, so the child makes no application object ahead of the session.
    if (argc > 1 && QByteArray(argv[1]) == "--child") {
        platform::QtSession session(argc, argv, QStringLiteral("org.kivora.Test"));
        std::puts(session.ready() ? "ready" : "refused");
        return 0;
    }
    QCoreApplication app(argc, argv);
    TstQtSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtsession.moc"
