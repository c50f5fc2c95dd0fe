// One seeded run of the whole program on virtual time with a player who presses anything anywhere.
#pragma once

#include "support/TestRuntime.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class Program;
namespace platform {
class Form;
}

class Monkey {
public:
    // `mainEvents`: the most events the player spends on the trading screen before leaving it.
    Monkey(std::uint64_t seed, int mainEvents);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays the program from start-up to its end. Empty when all went well, else the first fault seen.
    QString run();

    int eventsOnMain() const { return eventsOnMain_; }
    int gamesStarted() const { return gamesStarted_; }
    // How often the number of open lots changed between two checks: orders, liquidations, the end of a game.
    int lotChanges() const { return lotChanges_; }
    // Margin top-ups taken: the player answered a margin call.
    int topUps() const { return topUps_; }

private:
    int below(int n);
    bool chance(double p);
    QPointF anywhere();
    QPointF onSomeControl(platform::Form& form);
    platform::Form* shownForm() const;
    void feedScripts();

    void playIntro();
    void playMain();
    void leave();
    void act(platform::Form& form);
    void click(platform::Form& form, int button, QPointF at);
    bool takesInput(const platform::Form& form) const;
    void press(platform::Form& form, int button, QPointF at);
    void release(platform::Form& form, int button, QPointF at);
    void advance(std::int64_t ms);
    void check(const char* after);

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    int mainEvents_;
    TestRuntime t_;
    QTemporaryDir folder_;
    std::unique_ptr<Program> program_;
    std::function<void(int)> activate_;
    // Virtual time when the current input or pause began; the watchdog measures from here.
    std::int64_t eventStart_ = 0;
    QString fault_;
    int eventsOnMain_ = 0;
    int gamesStarted_ = 0;
    bool wasRunning_ = false;
    int lotChanges_ = 0;
    int lastLots_ = 0;
    int topUps_ = 0;
    int lastTopUps_ = 0;
};
