// Timer periods a test gives the game program through its environment, so that an end-to-end
// run need not wait the session's 30- and 45-second periods.
#pragma once

#include <map>
#include <optional>
#include <string>

// When this environment variable is set, the table window arms the listed timers with the given
// periods instead of the shipped ones (id 1000, kPeriodPlayClockStep, is the step of the play
// clock); unset (as in every installation), nothing changes.
constexpr const char* kTimerPeriodsVariable = "TARVEK_GAME_TIMER_PERIODS";

// Timer id -> period in milliseconds.
using CTimerPeriodOverrides = std::map<unsigned, unsigned>;

// Reads "ID=MS[,ID=MS...]" (decimal; ids 1 to 65535, periods 1 to 2147483647 ms, each id once,
// no spaces). Any other text gives nothing: the program then keeps every shipped period.
std::optional<CTimerPeriodOverrides> ParseTimerPeriodOverrides(const std::string& text);

// The period to arm timer id with: the override if there is one, otherwise period.
unsigned OverriddenPeriod(const CTimerPeriodOverrides& overrides, unsigned id, unsigned period);
