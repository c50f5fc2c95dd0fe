// The trading screen's eight picture buttons that go down under a press, in one table: the start, stop and exit
// buttons, the four trade buttons and the top-up button. Which may be pressed, where they stand, how a held one
// goes down and which picture each shows.
#pragma once

#include "game/GameState.h"
#include "game/TradingView.h"
#include "platform/forms/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class PictureLibrary;

namespace platform {
class Form;
}

// One button: its control; what a left press on it writes into PressedButton; how far it goes down (one pixel in
// its container's units); its coloured and gray library pictures (none for the top-up button, whose pictures the
// top-up sets); the name a press on it writes while it is disabled (trade buttons only); and the rules' name for it.
struct PushButton {
    platform::Image& image;
    QString heldName;
    std::int32_t pressOffset;
    QString pictures;
    QString grayHeldName;
    std::optional<game::ViewButton> view;
    std::function<void()> click;
};

class PushButtons {
public:
    static constexpr int Count = 8;
    using Table = std::array<PushButton, Count>;

    // `pressedCursor` is the form's mouse icon while a left button is held.
    PushButtons(Table table, platform::Form& form, const game::GameState& state, const PictureLibrary& pictures,
                platform::PicturePtr pressedCursor);

    Table& table() { return table_; }
    platform::Image& button(game::ViewButton view);

    // Remembers where each button stands at load: the places it returns to.
    void rememberPlaces();
    // The disabled trade button whose remembered rectangle holds (x, y), edges included.
    const PushButton* grayButtonAt(double x, double y) const;

    // The tick's first steps: during a game the trade buttons follow the money and the holdings (false when no
    // game runs); the held button goes down, the others stand at their places; each shows its coloured picture
    // when enabled, its gray one when not.
    bool tickAvailability();
    void tickPositions();
    void tickPictures();

private:
    struct Place {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    Table table_;
    platform::Form& form_;
    const game::GameState& state_;
    std::array<Place, Count> places_{};
    // Looked up once, as the tick sets them on every run: coloured and gray.
    std::array<std::array<platform::PicturePtr, 2>, Count> pictures_{};
    platform::PicturePtr addBailGray_;
    platform::PicturePtr pressedCursor_;
};
