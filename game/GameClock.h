// A game's life: reset, start, the one-second clock, stop; the countdown and the buttons of each phase.
#pragma once

#include "game/GameContext.h"

#include <cstdint>

namespace game {

enum GamePhase : std::int16_t { IdlePhase = 0, RunningPhase = 1 };

// The account as at the start of a game, shown, with the gauge at 0.
void ResetAccount(GameContext& g);
// Price 5000, chart cleared, account reset, running buttons, both game timers on.
void StartGame(GameContext& g);
// The Timer event of Timer_PaintLine: one price, one chart segment and a revaluation; stops after 180.
void Timer_PaintLine(GameContext& g);
// Closes every lot, long side first, shows the result and resets the account.
void StopGame(GameContext& g);
// Lbl_LeaveTime_mm and Lbl_LeaveTime_ss: 179 shows 2 and 59.
void ShowLeaveTime(TradingView& view, std::int16_t seconds);
// Enables the seven main buttons for a phase; any other value changes nothing.
void SetButtonsForPhase(TradingView& view, std::int16_t phase);

} // namespace game
