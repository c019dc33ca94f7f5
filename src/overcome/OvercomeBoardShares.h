#pragma once
#include <array>

#include "overcome/OvercomeSimulator.h"

namespace medal {

// The overcome board's pockets, left to right on each stage and round each dish, with the share of
// balls each is meant to take. These are the board's design: the return the game pays follows from
// them and the rules (see the SideGameReturns benchmark).
struct OvercomeBoardShares {
    static constexpr std::array<PocketShare, 7> FIRST_STAGE{{
        {Odds::Out, 0.23},
        {Odds::Hold, 0.09, 0},
        {Odds::_X1, 0.12},
        {Odds::_1stNext, 0.18},
        {Odds::_Xhatena, 0.06},
        {Odds::Hold, 0.09, 1},
        {Odds::Out, 0.23},
    }};
    static constexpr std::array<PocketShare, 5> SECOND_STAGE{{
        {Odds::Out, 0.35},
        {Odds::_X2, 0.16},
        {Odds::_2ndNext, 0.20},
        {Odds::Hold, 0.08, 2},
        {Odds::Out, 0.21},
    }};
    static constexpr std::array<PocketShare, 8> CLUN{{
        {Odds::_Xhatena, 0.125},
        {Odds::_X2, 0.125},
        {Odds::_X3, 0.125},
        {Odds::RushChance, 0.125},
        {Odds::_X2, 0.125},
        {Odds::_X4, 0.125},
        {Odds::_X3, 0.125},
        {Odds::_X2, 0.125},
    }};
    static constexpr std::array<PocketShare, 8> RUSH{{
        {Odds::_X2, 0.125},
        {Odds::Out, 0.125},
        {Odds::_X3, 0.125},
        {Odds::_Xhatena, 0.125},
        {Odds::Out, 0.125},
        {Odds::_X2, 0.125},
        {Odds::_X4, 0.125},
        {Odds::Out, 0.125},
    }};

    static OvercomeBoard Board() { return {FIRST_STAGE, SECOND_STAGE, CLUN, RUSH}; }
};

}  // namespace medal
