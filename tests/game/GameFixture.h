// A fresh game for a test: state, recording view, scripted draws, and a way to hold lots without orders.
#pragma once

#include "RecordingView.h"
#include "game/GameContext.h"
#include "game/MarkToMarket.h"

#include <vector>

namespace game_test {

struct GameFixture {
    game::GameState state;
    RecordingView view;
    platform::ScriptedRandom random;
    game::GameContext g{state, view, random};

    // Holds lots opened at the given prices, oldest first, with their margin taken from `funds`, at `price`.
    void hold(const std::vector<int>& longs, const std::vector<int>& shorts, int price,
              int funds = game::StartingFunds) {
        state.FuturesPrice = price;
        state.PrevFuturesPrice = price;
        state.BuysHolds = static_cast<std::int16_t>(longs.size());
        state.SellsHolds = static_cast<std::int16_t>(shorts.size());
        state.Bail = 0;
        for (std::size_t i = 0; i < longs.size(); ++i) {
            state.BuyOpenPrices[i] = longs[i];
            state.Bail += longs[i] * state.BailPerPoint;
        }
        for (std::size_t i = 0; i < shorts.size(); ++i) {
            state.SellOpenPrices[i] = shorts[i];
            state.Bail += shorts[i] * state.BailPerPoint;
        }
        state.FundUsable = funds - state.Bail;
    }

    // Holds the lots and revalues them, forgetting what the revaluation showed.
    void holdAndRevalue(const std::vector<int>& longs, const std::vector<int>& shorts, int price,
                        int funds = game::StartingFunds) {
        hold(longs, shorts, price, funds);
        game::MarkToMarket(g);
        view.takeLines();
    }
};

} // namespace game_test
