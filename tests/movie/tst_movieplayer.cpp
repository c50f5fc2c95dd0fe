// The movie player on virtual time: frame rate, looping, rewinding, replacing movies, sound and the mouse.
#include "TestMovieFiles.h"

#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/Form.h"
#include "platform/FormHost.h"
#include "platform/MoviePlayer.h"
#include "platform/RandomSource.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/Sound.h"

#include <QTest>

using namespace platform;

namespace {

// Puts a MoviePlayer on a form, gives it movies written to a temporary folder and moves time by
// scheduler.advance, so the expected frames follow from arithmetic and not from real delays. The
// scheduler and the sound counter belong to the test object and carry on from one test to the
// next, while forms and players are made anew. The form counts the mouse presses that reach it,
// which the last test needs; elsewhere it is just the player's parent.
class ClickCountingForm final : public Form {
public:
    using Form::Form;
    int mouseDowns = 0;

protected:
    void onMouseDown(const MouseEvent&) override { ++mouseDowns; }
};

} // namespace

class TestMoviePlayer : public QObject {
    Q_OBJECT

    VirtualScheduler scheduler;
    NullFormHost host;
    FixedDisplay display{QSize(1024, 768)};
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    NullSound sound;
    // Built from the members above, which must therefore be declared before it: members are
    // constructed in the order of declaration and destroyed in reverse.
    Runtime runtime{scheduler, host, display, dialogs, random, sound};
    testmovies::MovieFolder folder;

private Q_SLOTS:
    void advancesAtTheMovieRate_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("20 per second") << 46 << 20 << 50;
        // 1000 / 38 is 26.3 ms, rounded down to 26.
        QTest::newRow("38 per second, rounded") << 539 << 38 << 26;
        // 1000 / 16 is 62.5 ms, and the half rounds up to 63.
        QTest::newRow("16 per second") << 55 << 16 << 63;
    }
    void advancesAtTheMovieRate() {
        QFETCH(int, frames);
        QFETCH(int, rate);
        QFETCH(int, intervalMs);
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(frames, rate))));
        player.play();
        // One millisecond short of the first step, so a rate that is too fast shows up here and
        // one that is too slow after the next advance.
        scheduler.advance(intervalMs - 1);
        QCOMPARE(player.currentFrame(), 0);
        scheduler.advance(1);
        QCOMPARE(player.currentFrame(), 1);
        // One step is already done, so frames - 2 more reach the last frame: with 46 frames, 1 +
        // 44 = 45.
        scheduler.advance(qint64(intervalMs) * (frames - 2));
        QCOMPARE(player.currentFrame(), frames - 1);
        scheduler.advance(qint64(intervalMs) * 10);
        QCOMPARE(player.currentFrame(), frames - 1); // halts on its last frame
        QVERIFY(!player.playing());
    }

    void loopRestartsAtTheEnd_data() {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("frameAfterTheEnd");
        // Going from the last frame back to frame 0 takes an interval like any other step.
        QTest::newRow("looping") << true << 1;
        QTest::newRow("not looping") << false << 9;
    }
    void loopRestartsAtTheEnd() {
        QFETCH(bool, loop);
        QFETCH(int, frameAfterTheEnd);
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(10, 20))));
        player.setLoop(loop);
        player.play();
        scheduler.advance(50 * 11); // ten steps reach frame 0 again when looping, one more goes on to 1
        QCOMPARE(player.currentFrame(), frameAfterTheEnd);
        // A movie that does not loop has stopped by itself at its end, without a call to stop it.
        QCOMPARE(player.playing(), loop);
    }

    void gotoFrameZeroRewinds() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(10, 20))));
        player.play();
        // Twice the movie's length, so the player has halted on frame 9 before it is rewound.
        scheduler.advance(50 * 20);
        QCOMPARE(player.currentFrame(), 9);
        player.gotoFrame(0);
        QCOMPARE(player.currentFrame(), 0);
        // Play goes on from the frame that gotoFrame set, and three intervals later shows frame 3.
        player.play();
        scheduler.advance(50 * 3);
        QCOMPARE(player.currentFrame(), 3);
    }

    void movieReplacesThePreviousAtOnce() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        const QString longMovie = folder.write(QStringLiteral("a.swf"), encodeMovie(testmovies::movingRect(30, 20)));
        const QString shortMovie = folder.write(QStringLiteral("b.swf"), encodeMovie(testmovies::movingRect(5, 10)));
        player.setMovie(longMovie);
        QCOMPARE(player.totalFrames(), 30);
        player.play();
        // Frame 12 does not exist in the five-frame movie that comes next, so a position kept
        // across the change would be out of range.
        scheduler.advance(50 * 12);
        player.setMovie(shortMovie);
        QCOMPARE(player.totalFrames(), 5);
        QCOMPARE(player.currentFrame(), 0);
        scheduler.advance(50 * 12); // the replaced movie's clock is gone: nothing plays until Play
        QCOMPARE(player.currentFrame(), 0);
        player.play();
        // At 10 frames a second this is two steps. The old 50 ms interval would have given four
        // and shown frame 4.
        scheduler.advance(100 * 2); // now at the new movie's own rate
        QCOMPARE(player.currentFrame(), 2);
    }

    void oneFrameMovieAnimatesOnButReportsItsOneFrame() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        movie::MovieData data = testmovies::movingRect(1, 20);
        // The timeline has one frame while the shapes go on moving for ten. totalFrames and
        // currentFrame report the timeline, playing() follows the animation.
        data.animationFrames = 10;
        data.layers[0].lastFrame = 9;
        // The last key moves along with the layer's end, so that the movement spans the whole
        // animation.
        data.layers[0].keys[1].frame = 9;
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(data)));
        player.play();
        scheduler.advance(50 * 5);
        QCOMPARE(player.totalFrames(), 1);
        QCOMPARE(player.currentFrame(), 0);
        QVERIFY(player.playing());
        // Nine steps lead from animation frame 0 to 9, so after ten in all the player has stopped.
        scheduler.advance(50 * 5);
        QVERIFY(!player.playing());
    }

    void soundPlaysOnceFromItsStartFrame() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        // The counter is shared with the other tests, so the checks compare against its value at
        // the start.
        const int before = sound.played;
        player.setMovie(folder.write(QStringLiteral("s.swf"),
                                     encodeMovie(testmovies::movingRect(6, 20, testmovies::tinyWav(), 3))));
        player.setLoop(true);
        player.play();
        // Frame 2, one before the sound's start frame 3: nothing may be heard yet.
        scheduler.advance(50 * 2);
        QCOMPARE(sound.played, before);
        scheduler.advance(50);
        QCOMPARE(sound.played, before + 1);
        // Twelve steps of a six-frame movie pass frame 3 twice more, and the sound must not start
        // again.
        scheduler.advance(50 * 12); // two more loops
        QCOMPARE(sound.played, before + 1);
    }

    void mousePassesThroughToTheForm_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(LeftButton);
        QTest::newRow("right") << int(RightButton);
    }
    void mousePassesThroughToTheForm() {
        QFETCH(int, button);
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        // Lays the player over the area clicked below, so the form sees the press only if the
        // player lets it through.
        player.move(0, 0, 1500, 1500);
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(5, 20))));
        form.show();
        form.mousePress(button, QPointF(50, 50));
        form.mouseRelease(button, QPointF(50, 50));
        // Exactly one: the press arrives, is not delivered twice, and the release does not count
        // as another.
        QCOMPARE(form.mouseDowns, 1);
    }
};

QTEST_MAIN(TestMoviePlayer)
#include "tst_movieplayer.moc"
