// The eight push buttons' availability, places, pressed look and pictures.
#include "mainscreen/PushButtons.h"

#include "assets/pictures/PictureLibrary.h"
#include "platform/forms/Form.h"

#include <cmath>

namespace {

// The table handed to the constructor must keep the top-up button in this row: tickPositions
// recognises it by index alone.
constexpr int TopUpSlot = 7;

// Halves round away from zero: 10.5 becomes 11 and -10.5 becomes -11.
std::int32_t rounded(double units) {
    return static_cast<std::int32_t>(std::lround(units));
}

} // namespace

PushButtons::PushButtons(Table table, platform::Form& form, const game::GameState& state,
                         const PictureLibrary& pictures, platform::PicturePtr pressedCursor)
    : table_(std::move(table)), form_(form), state_(state), addBailGray_(pictures.get(QStringLiteral("AddBail_gray"))),
      pressedCursor_(std::move(pressedCursor)) {
    for (int i = 0; i < Count; ++i) {
        if (table_[i].pictures.isEmpty())
            continue;
        // Look 0 is the enabled picture and look 1 the disabled one, the same index tickPictures
        // uses.
        for (int look = 0; look < 2; ++look)
            pictures_[i][look] = pictures.get(table_[i].pictures, look);
    }
}

platform::Image& PushButtons::button(game::ViewButton view) {
    for (PushButton& row : table_) {
        if (row.view == view)
            return row.image;
    }
    // A view that no row carries yields the first row's button, so each view asked for needs its
    // own row.
    return table_[0].image;
}

// Must run before the first tickPositions: until then each place is zero, and the buttons would be
// moved to their container's corner.
void PushButtons::rememberPlaces() {
    for (int i = 0; i < Count; ++i) {
        const platform::Image& image = table_[i].image;
        places_[i] = {rounded(image.left()), rounded(image.top()), rounded(image.width()), rounded(image.height())};
    }
}

// Tests the remembered places, so a button's current offset does not matter. With left 100 and
// width 50, x = 150 still hits. Where rectangles overlap, the lowest row wins.
const PushButton* PushButtons::grayButtonAt(double x, double y) const {
    for (int i = 0; i < Count; ++i) {
        const PushButton& row = table_[i];
        const Place& p = places_[i];
        const bool inside = x >= p.left && x <= p.left + p.width && y >= p.top && y <= p.top + p.height;
        if (!row.grayHeldName.isEmpty() && inside && !row.image.enabled())
            return &row;
    }
    return nullptr;
}

bool PushButtons::tickAvailability() {
    if (!state_.GameRunning)
        return false;
    // The margin of one lot; equal funds suffice.
    const std::int64_t margin = std::int64_t{state_.FuturesPrice} * state_.BailPerPoint;
    const bool canOpen = state_.AvailableFunds >= margin;
    button(game::ViewButton::Img_button_buy_add).setEnabled(canOpen);
    button(game::ViewButton::Img_button_sale_add).setEnabled(canOpen);
    // The pairing is crossed: the sale_sub button needs a lot in BuysHolds, the buy_sub button one
    // in SellsHolds.
    button(game::ViewButton::Img_button_sale_sub).setEnabled(state_.BuysHolds >= 1);
    button(game::ViewButton::Img_button_buy_sub).setEnabled(state_.SellsHolds >= 1);
    return true;
}

// Offsets are added to the remembered place, not the current one, so a button held over many ticks
// goes down only once.
void PushButtons::tickPositions() {
    const auto place = [&](int i, bool pressed) {
        const std::int32_t offset = pressed ? table_[i].pressOffset : 0;
        table_[i].image.move(places_[i].left + offset, places_[i].top + offset);
    };
    // The pressed cursor is the sign that a left button is held.
    if (form_.mouseIcon() != pressedCursor_) {
        for (int i = 0; i < Count; ++i)
            place(i, false);
        return;
    }
    // While the cursor is down, only the first row whose heldName matches is moved; without a
    // match nothing moves.
    for (int i = 0; i < Count; ++i) {
        if (state_.PressedButton != table_[i].heldName)
            continue;
        // The used-up top-up button does not go down.
        place(i, i != TopUpSlot || table_[i].image.picture() != addBailGray_);
        return;
    }
}

// The only place that gives the seven main buttons their pictures.
void PushButtons::tickPictures() {
    // Reads the enabled state afresh, so it has to follow tickAvailability for a change to show in
    // the same tick.
    for (int i = 0; i < Count; ++i) {
        if (!table_[i].pictures.isEmpty())
            table_[i].image.setPicture(pictures_[i][table_[i].image.enabled() ? 0 : 1]);
    }
}
