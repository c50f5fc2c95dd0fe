// The margin top-up: credited part-way through the full-screen movie, refused the second time, and safe
// against a movie that stalls or is not the length it should be.
#include "MainScreenHarness.h"
#include "assets/movies/MediaResources.h"
#include "mainscreen/WindowsColour.h"
#include "support/TestMovieFiles.h"

#include <QFile>
#include <QTest>

namespace {

const QColor normalColour(windowsColour(0x156411));
const QColor red(windowsColour(0x0000FF));

// A margin call leaves the top-up button showing in the prompt box.
void offerTopUp(FrmMain& f) {
    f.PromptBox.setVisible(true);
    f.Img_button_AddBail.setVisible(true);
}

bool plant(MainScreenHarness& h, const QString& name, const QByteArray& bytes) {
    QFile file(h.folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestMarginTopUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The 46-frame movie credits at frame 21 and turns the labels red from frame 28; a second request in the
    // same game is refused; the capital of the game is then 1,300,000.
    void acceptedThenRefused() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        offerTopUp(f);
        int creditFrame = -1;
        int redFrame = -1;
        bool moviesWritten = false;
        platform::Timer probe(h.scheduler, 5, [&] {
            if (creditFrame < 0 && f.state.FundUsable == 1300000)
                creditFrame = f.topUp.movieFrame();
            if (redFrame < 0 && f.Lbl_Fund_Usable.foreColor() == red && f.Lbl_Customer_Rights.foreColor() == red)
                redFrame = f.topUp.movieFrame();
            moviesWritten = moviesWritten || (h.fileThere(QStringLiteral("addbail_movice.swf")) &&
                                              h.fileThere(QStringLiteral("addbail_movice_little.swf")));
        });
        probe.setEnabled(true);

        h.click(f.Img_button_AddBail);
        QCOMPARE(f.Swf_AddBail.totalFrames(), 46);
        QCOMPARE(creditFrame, 21);
        QCOMPARE(redFrame, 28);
        QVERIFY(moviesWritten);
        QVERIFY(f.topUp.movieFrame() >= 38);
        QCOMPARE(f.Swf_Click_Sound1.movie(), f.ClickSound1Path);
        QCOMPARE(f.state.AddBailCount, 1);
        QCOMPARE(f.state.AddBailClicks, 1);
        QCOMPARE(f.Lbl_Fund_Usable.caption(), QStringLiteral("1300000"));
        QCOMPARE(f.Lbl_Fund_Usable.foreColor(), normalColour);
        QCOMPARE(f.Lbl_Customer_Rights.foreColor(), normalColour);
        QVERIFY(f.PromptText_WithBG.visible());
        QVERIFY(!f.lbl_AddBailMaxAmount.visible());

        // The tick ends the movie on its last frame and removes both files.
        h.ticks(20);
        QVERIFY(!f.state.AddBailPlaying);
        QVERIFY(!f.Swf_AddBail.visible());
        QVERIFY(!f.Swf_AddBail_Little.visible());
        QVERIFY(!h.fileThere(QStringLiteral("addbail_movice.swf")));
        QVERIFY(!h.fileThere(QStringLiteral("addbail_movice_little.swf")));

        // The "added" prompt covers the box until it runs out; then the margin call offers the button again.
        h.scheduler.advance(3500);
        QVERIFY(!f.PromptText_WithBG.visible());
        offerTopUp(f);
        h.click(f.Img_button_AddBail);
        QCOMPARE(f.Swf_Click_Sound2.movie(), f.ClickSound2Path);
        QVERIFY(f.lbl_AddBailMaxAmount.visible());
        QVERIFY(f.lbl_AddBail_Button_ClickTime.visible());
        QCOMPARE(f.state.AddBailCount, 1);
        QVERIFY(!h.fileThere(QStringLiteral("addbail_movice.swf")));

        // A lot opened and closed at one price: no profit against a capital of 1,300,000.
        h.click(f.Img_button_buy_add);
        h.ticks(1);
        h.click(f.Img_button_sale_sub);
        QCOMPARE(f.state.GameProfit, 0);
        QCOMPARE(f.state.FundUsable, 1300000);
    }

    // A player that stops advancing ends the wait a second later: the money is credited, the movie removed.
    void stalledMovie() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        offerTopUp(f);
        platform::Timer staller(h.scheduler, 300, [&] { f.Swf_AddBail.stop(); });
        staller.setEnabled(true);
        const auto clickedAt = h.scheduler.nowMs();
        h.click(f.Img_button_AddBail);
        QVERIFY(h.scheduler.nowMs() - clickedAt <= 300 + 1100);
        QVERIFY(f.topUp.movieFrame() < 21);
        QCOMPARE(f.state.FundUsable, 1300000);
        QCOMPARE(f.state.AddBailCount, 1);
        QVERIFY(!f.state.AddBailPlaying);
        QVERIFY(!f.Swf_AddBail.visible());
        QVERIFY(!h.fileThere(QStringLiteral("addbail_movice.swf")));
        QVERIFY(f.state.GameRunning);
    }

    void staleMovieIsNotPlayed_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not a movie") << QByteArray("FWS\x05 stale bytes");
        QTest::newRow("twelve frames") << platform::movie::encodeMovie(testmovies::movingRect(12, 20));
        QTest::newRow("two hundred frames") << platform::movie::encodeMovie(testmovies::movingRect(200, 20));
    }

    // A stale file at the movie's name is left alone and not played: the program's own movie plays, the top-up is
    // paid and the file goes with the movie.
    void staleMovieIsNotPlayed() {
        QFETCH(QByteArray, file);
        const int frames = platform::movie::decodeMovie(customResource(101))->frameCount;
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        QVERIFY(plant(h, QStringLiteral("addbail_movice.swf"), file));
        h.startGame();
        offerTopUp(f);
        h.click(f.Img_button_AddBail);
        QCOMPARE(f.Swf_AddBail.totalFrames(), frames);
        QCOMPARE(f.state.FundUsable, 1300000);
        QCOMPARE(f.Lbl_Fund_Usable.foreColor(), normalColour);
        h.scheduler.advance(frames * 50 + 100);
        QVERIFY(!f.state.AddBailPlaying);
        QVERIFY(!h.fileThere(QStringLiteral("addbail_movice.swf")));
    }

    void gameEndsDuringTheMovie_data() {
        QTest::addColumn<int>("clickMs");
        QTest::addColumn<int>("dialogOpenMs");
        QTest::newRow("half a second before the end") << 179500 << 0;
        QTest::newRow("at the 180th second, the result dialog open 3 s") << 179900 << 3000;
        QTest::newRow("just before the end, the result dialog open 3 s") << 179990 << 3000;
    }
    // The game ends while the movie plays: nothing of the top-up outlives its game. A top-up clicked in the last
    // second used to be paid after the result, with its "added" prompt shown again once the dialog closed.
    void gameEndsDuringTheMovie() {
        QFETCH(int, clickMs);
        QFETCH(int, dialogOpenMs);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.scheduler.advance(clickMs - h.scheduler.nowMs());
        offerTopUp(f);
        bool dialogShown = false;
        h.dialogs.whileOpen = [&] {
            dialogShown = true;
            h.scheduler.advance(dialogOpenMs);
        };
        h.click(f.Img_button_AddBail);
        QVERIFY(dialogShown);
        QVERIFY(!f.state.GameRunning);
        QCOMPARE(f.state.FundUsable, 1000000);
        QCOMPARE(f.state.AddBailCount, 0);
        QCOMPARE(f.state.AddBailClicks, 0);
        QCOMPARE(f.Lbl_Fund_Usable.caption(), QStringLiteral("1000000"));
        QVERIFY(!f.PromptText_WithBG.visible());
        h.scheduler.advance(3000);
        QVERIFY(!f.PromptBox.visible());
        QVERIFY(!f.state.AddBailPlaying);
        QVERIFY(!h.fileThere(QStringLiteral("addbail_movice.swf")));
        QCOMPARE(f.Lbl_Fund_Usable.foreColor(), normalColour);
        QCOMPARE(f.Lbl_Customer_Rights.foreColor(), normalColour);
    }
};

QTEST_MAIN(TestMarginTopUp)
#include "tst_margintopup.moc"
