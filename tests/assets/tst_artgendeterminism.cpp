// The picture generator writes the same bytes on every run, so builds are reproducible.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class ArtgenDeterminismTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoRunsWriteTheSameBytes();

private:
    static bool render(const QString& into);
};

bool ArtgenDeterminismTest::render(const QString& into) {
    // A sample that goes through every way of drawing: SVG figures, outlined and wrapped text, gradients, and the
    // gray look of disabled buttons.
    const QString sample = QStringLiteral(
        "^(Girl_Eye|Img_cursor|Img_hand|MP_7|FSA_12|PromptText_WithBG_Res_5|HelpRank_Res_0|Img_button_stop_Res_1|"
        "FrmLogo_Logo)$");
    QProcess artgen;
    artgen.start(QStringLiteral(ARTGEN_PATH), {QStringLiteral(PICTURE_SOURCES), into, sample});
    return artgen.waitForFinished(120000) && artgen.exitStatus() == QProcess::NormalExit && artgen.exitCode() == 0;
}

void ArtgenDeterminismTest::twoRunsWriteTheSameBytes() {
    QTemporaryDir first, second;
    QVERIFY(render(first.path()));
    QVERIFY(render(second.path()));
    const QStringList files = QDir(first.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, QDir(second.path()).entryList(QDir::Files, QDir::Name));
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("\\.png$"))).size(), 18);
    for (const QString& name : files) {
        QFile a(QDir(first.path()).filePath(name)), b(QDir(second.path()).filePath(name));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(ArtgenDeterminismTest)
#include "tst_artgendeterminism.moc"
