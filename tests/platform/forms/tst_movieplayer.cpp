// The movie player on virtual time: frame rate, looping, rewinding, replacing movies, sound and the mouse.
#include "support/TestMovieFiles.h"

#include "platform/clock/RandomSource.h"
#include "platform/clock/Scheduler.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/MoviePlayer.h"
#include "platform/forms/Runtime.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Display.h"
#include "platform/services/Sound.h"

#include <QTest>

using namespace platform;

namespace {

// Counts the presses that reach the form itself; releases are not counted.
class ClickCountingForm final : public Form {
public:
    using Form::Form;
    int mouseDowns = 0;

protected:
    void onMouseDown(const MouseEvent&) override { ++mouseDowns; }
};

} // namespace

// Qt Test runs all the test functions on one object, so the virtual clock, the sound counter and
// the movie folder carry over from one test to the next. Tests therefore measure from a start time
// or count taken at their own beginning, while each makes its own form and player.
class TestMoviePlayer : public QObject {
    Q_OBJECT

    VirtualScheduler scheduler;
    NullFormHost host;
    FixedDisplay display{QSize(1024, 768)};
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    NullSound sound;
    // Members are built in the order declared, and the runtime is handed the ones above, so it
    // must stay below them.
    Runtime runtime{scheduler, host, display, dialogs, random, sound};
    testmovies::MovieFolder folder;

private Q_SLOTS:
    void framesFollowTheClock_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("rate");
        QTest::newRow("20 per second") << 46 << 20;
        QTest::newRow("38 per second") << 539 << 38;
        QTest::newRow("16 per second") << 55 << 16;
    }
    // On every tick the frame shown is the one the time since Play calls for; the last frame stays until the
    // movie's length, frames over rate, has passed, then the player halts there.
    void framesFollowTheClock() {
        QFETCH(int, frames);
        QFETCH(int, rate);
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(frames, rate))));
        const std::int64_t start = scheduler.nowMs();
        player.play();
        // Whole milliseconds, rounded down: 539 frames at 38 per second give 14184.
        const std::int64_t lengthMs = std::int64_t(frames) * 1000 / rate;
        // The extra 100 ms bound the loop, so a player that does not halt fails the length check
        // below instead of hanging the test.
        while (player.playing() && scheduler.nowMs() - start <= lengthMs + 100) {
            scheduler.advance(1);
            const std::int64_t t = scheduler.nowMs() - start;
            QVERIFY2(player.currentFrame() <= std::min<std::int64_t>(t * rate / 1000, frames - 1),
                     "a frame came early");
            // A frame may show up to 70 ms late: 200 ms into a movie at 20 per second, frames 2 to
            // 4 pass. Before 70 ms the bound is zero or negative and so cannot fail.
            QVERIFY2(player.currentFrame() >= std::min<std::int64_t>((t - 70) * rate / 1000, frames - 1),
                     "a frame is late");
        }
        QCOMPARE(player.currentFrame(), frames - 1);
        // The halt may miss the computed length by one frame's time plus a millisecond, which is
        // 51 ms at 20 per second.
        QVERIFY(qAbs(scheduler.nowMs() - start - lengthMs) <= 1000 / rate + 1);
    }

    // Each frame used to wait for a tick of its own, so a busy program stretched the farewell from 14.2 s to 15.7 s.
    void aLatePlayerSkipsFramesAndKeepsTheLength() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(539, 38))));
        const std::int64_t start = scheduler.nowMs();
        player.play();
        scheduler.busy(1000); // a second's stall: the next tick shows frame 38 at once
        scheduler.advance(0);
        QCOMPARE(player.currentFrame(), 38);
        // A cycle takes 80 ms. The check sits between the advance and the stall, so the last stall
        // is not counted in the measured time, and the 20 s limit ends the loop if the player does
        // not halt.
        for (;;) {
            scheduler.advance(20);
            if (!player.playing() || scheduler.nowMs() - start > 20000)
                break;
            scheduler.busy(60); // every tick comes up to 60 ms late
        }
        QVERIFY(!player.playing());
        QCOMPARE(player.currentFrame(), 538);
        // 539 frames at 38 per second end after 14184 ms; the tick that sees it may come one 80 ms cycle later.
        QVERIFY2(scheduler.nowMs() - start <= 14184 + 100, "the movie ran longer than its frames at its rate");
    }

    void loopRestartsAtTheEnd_data() {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("frameAfterTheEnd");
        // Ten frames at 20 per second last 500 ms. At 550 ms the clock calls for frame 11, which
        // wraps to 1 when looping; otherwise the player has halted on its last frame, 9.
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
        QCOMPARE(player.playing(), loop);
    }

    void gotoFrameZeroRewinds() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(10, 20))));
        player.play();
        // Twice the movie's length, so the player has halted before it is rewound.
        scheduler.advance(50 * 20);
        QCOMPARE(player.currentFrame(), 9);
        player.gotoFrame(0);
        QCOMPARE(player.currentFrame(), 0);
        // Playing again counts from the rewind: 150 ms give frame 3, whereas the time since the
        // first Play would already be past the end.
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
        // Frame 12 is beyond the end of the five-frame movie, so a position kept across the
        // replacement would not be a valid frame there.
        scheduler.advance(50 * 12);
        player.setMovie(shortMovie);
        QCOMPARE(player.totalFrames(), 5);
        QCOMPARE(player.currentFrame(), 0);
        scheduler.advance(50 * 12); // the replaced movie's clock is gone: nothing plays until Play
        QCOMPARE(player.currentFrame(), 0);
        player.play();
        // The two rates tell the clocks apart: 200 ms are two frames at 10 per second but would be
        // four at the old movie's 20.
        scheduler.advance(100 * 2); // now at the new movie's own rate
        QCOMPARE(player.currentFrame(), 2);
    }

    void oneFrameMovieAnimatesOnButReportsItsOneFrame() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        movie::MovieData data = testmovies::movingRect(1, 20);
        // The movie still declares one frame while its animation runs for ten. The layer's last
        // frame and its second key move to 9, the last of frames 0 to 9, so that they span the
        // longer animation.
        data.animationFrames = 10;
        data.layers[0].lastFrame = 9;
        data.layers[0].keys[1].frame = 9;
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(data)));
        player.play();
        scheduler.advance(50 * 5);
        QCOMPARE(player.totalFrames(), 1);
        // At 250 ms the animation is halfway, yet the reported frame stays 0, so callers must use
        // playing() to learn when it ends, here at 500 ms.
        QCOMPARE(player.currentFrame(), 0);
        QVERIFY(player.playing());
        scheduler.advance(50 * 5);
        QVERIFY(!player.playing());
    }

    void soundPlaysOnceFromItsStartFrame() {
        ClickCountingForm form(runtime, QStringLiteral("f"));
        MoviePlayer player(form, QStringLiteral("Swf"));
        // The counter is shared by all the tests, so only the increase over this value means
        // anything.
        const int before = sound.played;
        player.setMovie(folder.write(QStringLiteral("s.swf"),
                                     encodeMovie(testmovies::movingRect(6, 20, testmovies::tinyWav(), 3))));
        player.setLoop(true);
        player.play();
        // 100 ms reach frame 2, one short of the sound's start frame 3; the next 50 ms reach it.
        scheduler.advance(50 * 2);
        QCOMPARE(sound.played, before);
        scheduler.advance(50);
        QCOMPARE(sound.played, before + 1);
        // Six frames last 300 ms, so these 600 ms pass frame 3 twice more without the sound
        // starting again.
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
        // 1500 twips are 100 pixels, so the press at (50, 50) lands in the middle of the player.
        player.move(0, 0, 1500, 1500);
        player.setMovie(folder.write(QStringLiteral("m.swf"), encodeMovie(testmovies::movingRect(5, 20))));
        form.show();
        form.mousePress(button, QPointF(50, 50));
        form.mouseRelease(button, QPointF(50, 50));
        // Exactly one: the player neither swallows the press nor passes it on twice.
        QCOMPARE(form.mouseDowns, 1);
    }
};

QTEST_MAIN(TestMoviePlayer)
#include "tst_movieplayer.moc"
