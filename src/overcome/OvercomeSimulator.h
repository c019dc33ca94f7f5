#pragma once
#include <array>
#include <span>

#include "overcome/Odds.h"
#include "overcome/OvercomeRules.h"

namespace medal {

// Where a ball of one stage ends, with its share of the balls: the outcome distribution of a
// physical stage, one entry per pocket. `holdNo` names the hold place of a hold pocket.
struct PocketShare {
    Odds odds = Odds::Out;
    double share = 0.0;
    int holdNo = -1;
};

// The outcome distributions a game meets: the two stages, the clun lottery and the rush dish.
struct OvercomeBoard {
    std::span<const PocketShare> firstStage;
    std::span<const PocketShare> secondStage;
    std::span<const PocketShare> clun;
    std::span<const PocketShare> rush;
};

// What one game of the rules did.
struct OvercomeGameResult {
    int multiplier = 0;
    bool secondStage = false;
    bool hold = false;
    bool out = false;
    bool clun = false;
    bool rush = false;
    int rushRepeats = 0;
    bool retryOffered = false;
    bool retryTaken = false;
};

// Plays the overcome game's rules over given outcome distributions, many fast games in a row, so
// that the long-run return of a board can be computed from the shares its stages were measured to
// give. Held balls carry from game to game as in the scene. Draws come from the game's random engine.
class OvercomeSimulator {
public:
    struct Options {
        int clunExtraBalls = 0;    // the weekday's extra clun balls (Wednesday 1)
        bool takeRetry = false;    // the player watches the rewarded video whenever it is offered
    };
    struct Figures {
        long long games = 0;
        double stakeTotal = 0.0;   // in bets
        double winTotal = 0.0;
        double returnRate = 0.0;   // win over stake
        double returnSe = 0.0;     // standard error of returnRate, from batch means
        long long rushChances = 0;
        long long holds = 0;
        int rushRepeatsMax = 0;
    };

    OvercomeSimulator(const OvercomeBoard& board, Options options) : board_(board), options_(options) {}

    OvercomeGameResult PlayGame();
    // `games` games in `batches` equal batches; the spread of the batches' returns gives the error.
    Figures Run(long long games, int batches);

    int heldBalls() const;

private:
    // A pocket drawn by share; hold pockets whose place is taken are passed over, as the ball
    // rolls off the held ball into a neighbour.
    const PocketShare& Draw(std::span<const PocketShare> pockets) const;
    void PlayClun(OvercomeGameResult& game);
    void PlayRush(OvercomeGameResult& game);

    OvercomeBoard board_;
    Options options_;
    std::array<bool, OvercomeRules::HOLD_PLACES> held_{};
};

}  // namespace medal
