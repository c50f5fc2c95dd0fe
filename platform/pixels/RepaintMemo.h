// Parts of the window as drawn in states that come back: a hand poking to and fro, a picture blinking between two.
// A state is the look of the controls that moved, swapped pictures or were shown or hidden there; any other change
// there forgets what was kept, so a part is served again only while nothing but those controls changed.
#pragma once

#include <QImage>
#include <QRect>
#include <QVarLengthArray>
#include <array>
#include <cstddef>
#include <list>
#include <vector>

namespace platform {

class Control;

class RepaintMemo {
public:
    // What a moving or swapping control shows: where it lies and which picture.
    struct Look {
        const Control* control;
        QRectF rect;
        const void* picture;
        bool operator==(const Look&) const = default;
    };
    using State = QVarLengthArray<Look, 4>;
    // A tip shown, hidden and blinking between two pictures, a hand poking beside it and a prompt: thirteen parts
    // in their states on the busiest form, at any scale.
    static constexpr std::size_t MostKept = 16;

    // The controls whose looks make up a state: those of the window's form, which live while it is shown.
    const std::vector<const Control*>& tracked() const { return tracked_; }
    bool tracks(const Control& control) const;
    // `control`, reaching `device`, changed its look for the first time: its look is part of every state
    // from now on.
    void track(const Control& control, const QRect& device);
    // Something else changed in `device`.
    void forget(const QRect& device);
    void forgetAll();
    // What was drawn for `device` in `state`; null when nothing was kept.
    const QImage* find(const QRect& device, const State& state) const;
    // What was drawn for `device` in `state`: kept when the same state was drawn there once before, as the first of
    // a cycle would be. Returns the kept copy, or null.
    const QImage* offer(const QRect& device, const State& state, const QImage& drawn);

private:
    struct Kept {
        QRect device;
        State state;
        QImage image;
    };
    // States drawn once, by a hash of them: only a state seen again is kept.
    struct Seen {
        QRect device;
        std::size_t hash = 0;
    };

    std::vector<const Control*> tracked_;
    // A list: erasing from a vector move-assigns the states after, and Qt 6.4's QVarLengthArray move-assignment
    // loses the buffer of a state that had outgrown its own storage.
    std::list<Kept> kept_;
    std::array<Seen, MostKept> seen_{};
    std::size_t nextSeen_ = 0;
};

} // namespace platform
