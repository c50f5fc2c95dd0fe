// The command line: help and version end at once with code 0; anything else is refused in one line with code 2.
#include "platform/process/CommandLine.h"

#include <QTest>

using platform::CommandLine;

// Needed for the action column below, which QTest stores and fetches by meta-type.
Q_DECLARE_METATYPE(CommandLine::Action)

class TstCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheArguments_data();
    void readsTheArguments();
};

void TstCommandLine::readsTheArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitCode");
    // A piece the text must contain, not the whole text, so the wording around it can change
    // without touching the table.
    QTest::addColumn<QString>("says");
    using A = CommandLine::Action;
    // Every string contains the empty one, so this row checks only the action and the exit code.
    QTest::newRow("none") << QStringList{} << A::Play << 0 << QString();
    QTest::newRow("--help") << QStringList{"--help"} << A::Help << 0 << "Usage: kivora";
    // Looks for another part of the help than the row above, so the two together cover the usage
    // line and the option list.
    QTest::newRow("-h") << QStringList{"-h"} << A::Help << 0 << "--version";
    // The version macro is a string literal, joined with its neighbours at compile time.
    QTest::newRow("--version") << QStringList{"--version"} << A::Version << 0 << "Kivora " KIVORA_VERSION "\n";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << A::Refuse << 2 << "unknown option '--fullscreen'";
    QTest::newRow("a toolkit option") << QStringList{"-platform"} << A::Refuse << 2 << "unknown option '-platform'";
    QTest::newRow("a file") << QStringList{"rank.dat"} << A::Refuse << 2 << "unexpected argument 'rank.dat'";
    // The quotes in the message keep even an empty argument visible.
    QTest::newRow("empty") << QStringList{""} << A::Refuse << 2 << "unexpected argument ''";
    // A valid first option does not excuse what follows: the second argument is the one refused
    // and named.
    QTest::newRow("help and more") << QStringList{"--help", "x"} << A::Refuse << 2 << "unexpected argument 'x'";
    // Even a harmless repetition is refused, as an unexpected argument rather than an unknown
    // option.
    QTest::newRow("version twice") << QStringList{"--version", "--version"} << A::Refuse << 2
                                   << "unexpected argument '--version'";
}

void TstCommandLine::readsTheArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    // The list holds the arguments alone, without the program's name: a plain start passes an
    // empty one.
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const CommandLine line = platform::readCommandLine(args);
    QCOMPARE(line.action, action);
    QCOMPARE(line.exitCode, exitCode);
    const QString text = QString::fromStdString(line.text);
    // On failure the whole text is printed, since the row's name alone would not show what was
    // said instead.
    QVERIFY2(text.contains(says), qPrintable(text));
    // A refusal is one line, so that a launcher's log shows it whole.
    if (action == CommandLine::Action::Refuse)
        QCOMPARE(text.count(QLatin1Char('\n')), 1);
}

QTEST_APPLESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
