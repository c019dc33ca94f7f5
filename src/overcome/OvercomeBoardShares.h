#pragma once
#include <array>

#include "overcome/OvercomeSimulator.h"

namespace medal {

// The share of balls each pocket of the overcome scene takes, measured in the scene itself: the
// autoplay's pocket hits over seeds 1 to 3, an hour of play each (1,716 first-stage balls, 494
// second-stage, 160 clun balls, 52 rush pockets). A hold's share is per hold place while it is
// free (set so that 6 % of games end in a hold, as measured); a taken place passes its balls on to
// the other pockets. A pocket's kind does not change where balls go, so the second stage's fourth
// pocket, an out when measured, is an x2 here as in the scene. The return the board pays follows
// from these and the rules (see the SideGameReturns benchmark).
struct OvercomeBoardShares {
    static constexpr std::array<PocketShare, 7> FIRST_STAGE{{
        {Odds::Out, 0.197},
        {Odds::Hold, 0.042, 0},
        {Odds::_1stNext, 0.288},
        {Odds::_X1, 0.192},
        {Odds::Hold, 0.042, 1},
        {Odds::Out, 0.197},
        {Odds::Hold, 0.042, 2},
    }};
    static constexpr std::array<PocketShare, 5> SECOND_STAGE{{
        {Odds::Out, 0.315},
        {Odds::_Xhatena, 0.251},
        {Odds::_2ndNext, 0.119},
        {Odds::_X2, 0.157},
        {Odds::Out, 0.157},
    }};
    static constexpr std::array<PocketShare, 5> CLUN{{
        {Odds::_Xhatena, 0.181},
        {Odds::_X2, 0.381},
        {Odds::_X3, 0.269},
        {Odds::RushChance, 0.100},
        {Odds::_X4, 0.069},
    }};
    static constexpr std::array<PocketShare, 5> RUSH{{
        {Odds::_X2, 0.077},
        {Odds::Out, 0.615},
        {Odds::_X3, 0.077},
        {Odds::_Xhatena, 0.135},
        {Odds::_X4, 0.096},
    }};

    static OvercomeBoard Board() { return {FIRST_STAGE, SECOND_STAGE, CLUN, RUSH}; }
};

}  // namespace medal
