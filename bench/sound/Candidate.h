// A way of playing the game's sounds, as the sound benchmark compares them.
#pragma once

#include <QByteArray>
#include <atomic>

class Candidate {
public:
    virtual ~Candidate() = default;
    // Whether it can play now without a connection of its own to make first.
    virtual bool ready() const = 0;
    virtual void play(const QByteArray& wav) = 0;
    // Sounds the server has taken so far.
    virtual int delivered() const = 0;
};
