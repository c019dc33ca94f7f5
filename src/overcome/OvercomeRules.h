#pragma once
#include "overcome/Odds.h"

namespace medal {

// The overcome game's arithmetic, apart from any scene: the multipliers a pocket pays, the bet
// buttons' steps, the cap, the clun's ball count. The director, the clun, the rush and the return
// simulation all draw their numbers here, from the game's one random engine.
struct OvercomeRules {
    static constexpr int MAX_MULTIPLIER = 999;
    static constexpr int HOLD_PLACES = 3;
    static constexpr int RUSH_DOUBLE_FROM = 10;  // repeats already made before a pocket pays double
    static constexpr int RUSH_CONTINUE_MAX_REPEATS = 2;

    // A first- or second-stage pocket: x? draws fewer the more balls are held (none: 3 to 10, one:
    // 2 to 5, two: 1 to 3, three: 1 to 2); x1 to x4 pay their number; other kinds pay nothing.
    static int StageMultiplier(Odds odds, int heldBalls);
    // A clun pocket: x? pays by the balls launched so far in the lottery (1: 10, 2: 3 to 10,
    // 3: 1 to 6, 4: 1 to 4, 5 or more: 1).
    static int ClunMultiplier(Odds odds, int launchedBalls);
    // A rush pocket, with `repeatsBefore` repeats already made: x? 1 to 10, x2 to x4 their number,
    // the out pocket 6; all doubled from the eleventh repeat on.
    static int RushMultiplier(Odds odds, int repeatsBefore);

    // The multiplier after adding `value`, held at the cap.
    static int AddMultiplier(int multiplier, int value);
    // The bet after a bet button with the signed step `value`, wrapping round 10 ... 99999.
    static int StepBet(int bet, int value);
    // Balls of a clun lottery: the game's ball, every held ball and the weekday's extra balls.
    static int ClunBalls(int heldBalls, int extraBalls) { return heldBalls + 1 + extraBalls; }
    // A rush may be continued once, when it ended after at most two repeats.
    static bool OffersContinue(int repeats, bool continueLeft) {
        return continueLeft && repeats <= RUSH_CONTINUE_MAX_REPEATS;
    }

private:
    // A whole number from `low` to `high`, both included.
    static int Inclusive(int low, int high);
};

}  // namespace medal
