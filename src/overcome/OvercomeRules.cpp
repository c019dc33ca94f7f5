/*
 * Turns pocket kinds into multipliers and bet-button steps into bets. The functions keep no state:
 * the caller passes in the held balls, launched balls or repeats, and equal arguments can give
 * different results because x? draws at random.
 */
#include "overcome/OvercomeRules.h"

#include "core/records/OvercomeData.h"
#include "platform/Random.h"

namespace medal {

// Random::Range on whole numbers leaves out its upper end, hence the + 1: (3, 10) can give 10.
int OvercomeRules::Inclusive(int low, int high) { return Random::Range(low, high + 1); }

int OvercomeRules::StageMultiplier(Odds odds, int heldBalls) {
    if (odds != Odds::_Xhatena) return IsMultiplier(odds) ? static_cast<int>(odds) : 0;
    switch (heldBalls) {
        case 0: return Inclusive(3, 10);
        case 1: return Inclusive(2, 5);
        case 2: return Inclusive(1, 3);
        default: return Inclusive(1, 2);
    }
}

int OvercomeRules::ClunMultiplier(Odds odds, int launchedBalls) {
    if (odds != Odds::_Xhatena) return IsMultiplier(odds) ? static_cast<int>(odds) : 0;
    switch (launchedBalls) {
        case 0:
        case 1: return 10;
        case 2: return Inclusive(3, 10);
        case 3: return Inclusive(1, 6);
        case 4: return Inclusive(1, 4);
        default: return 1;
    }
}

int OvercomeRules::RushMultiplier(Odds odds, int repeatsBefore) {
    int m = 0;
    if (odds == Odds::_Xhatena) {
        m = Inclusive(1, 10);
    } else if (odds == Odds::Out) {
        m = 6;
    } else if (IsMultiplier(odds)) {
        m = static_cast<int>(odds);
    }
    return repeatsBefore >= RUSH_DOUBLE_FROM ? m * 2 : m;
}

int OvercomeRules::AddMultiplier(int multiplier, int value) {
    // Summed in long long so that the sum cannot overflow before the cap: 998 + 5 = 1003 gives
    // 999.
    const long long sum = static_cast<long long>(multiplier) + value;
    return sum >= MAX_MULTIPLIER + 1 ? MAX_MULTIPLIER : static_cast<int>(sum);
}

// Stops at an end before wrapping: 50 with -100 gives 10, and the next step down from 10 goes
// round to 99999.
int OvercomeRules::StepBet(int bet, int value) {
    constexpr int low = OvercomeData::MIN_BET;
    constexpr int high = OvercomeData::MAX_BET;
    if (value <= 0) {
        if (bet == low) return high;
        return bet + value <= low ? low : bet + value;
    }
    if (bet == high) return low;
    return bet + value > high - 1 ? high : bet + value;
}

}  // namespace medal
