#include <gtest/gtest.h>

#include <set>

#include "strike/StrikeMain.h"
#include "strike/StrikeReturnModel.h"

namespace medal {
namespace {

using End = StrikeSegment::End;

// A board that always rolls the same way: one stretch of each kind and one pocket kind per dish,
// so every game is the same and its win follows from the rules alone.
struct FixedBoard {
    const char* name;
    StrikeSegment shut;
    StrikeSegment openRolling;
    StrikeSegment openLaunch;
    ClunOdds redPocket;
    int win;
};

class StrikeReturnModelRules : public ::testing::TestWithParam<FixedBoard> {};

TEST_P(StrikeReturnModelRules, PaysWhatTheRulesPay) {
    const FixedBoard& b = GetParam();
    // Only the first pocket of each dish is ever hit.
    StrikeReturnModel::PocketCounts hits{};
    hits[0][0] = 1;
    hits[1][0] = 1;
    StrikeReturnModel::PocketKinds kinds{};
    kinds[0].fill(ClunOdds::WIN25);
    kinds[1].fill(ClunOdds::WIN25);
    kinds[0][0] = b.redPocket;
    kinds[1][0] = ClunOdds::BlueBonus;
    const StrikeReturnModel model({b.shut, b.openRolling, b.openLaunch}, hits, kinds);
    ASSERT_TRUE(model.complete());
    std::mt19937_64 rng(7);
    EXPECT_EQ(model.PlayGame(rng), b.win);
    EXPECT_EQ(model.PlayGame(rng), b.win);
}

constexpr StrikeSegment kOpens{false, true, 30, End::RouteOpened};
constexpr StrikeSegment kOutAtOnce{true, true, 0, End::Out};

INSTANTIATE_TEST_SUITE_P(
    Boards, StrikeReturnModelRules,
    ::testing::Values(
        // Every third hit pays the bumper's odds.
        FixedBoard{"OutAfterFiveHits", {false, true, 5, End::Out}, {true, false, 0, End::Out}, kOutAtOnce, ClunOdds::WIN50, 1},
        // The route opens at the 30th hit and the ball rolls on.
        FixedBoard{"RouteOpensThenOut", kOpens, {true, false, 0, End::Out}, kOutAtOnce, ClunOdds::WIN50, 10},
        // A timed-out ball is launched again; its hits still count towards the route.
        FixedBoard{"TimedOutRelaunches", {false, true, 20, End::TimedOut}, {true, false, 0, End::Out}, kOutAtOnce,
                   ClunOdds::WIN50, 10},
        FixedBoard{"RedBonus", kOpens, {true, false, 0, End::RedCup}, kOutAtOnce, ClunOdds::RedBonus, 260},
        FixedBoard{"Win50PaysTwentyFive", kOpens, {true, false, 0, End::RedCup}, kOutAtOnce, ClunOdds::WIN50, 35},
        // Hits 31 to 33 after the win-up: the 33rd pays 3.
        FixedBoard{"BumperWinUp", kOpens, {true, false, 0, End::RedCup}, {true, true, 3, End::Out}, ClunOdds::BlockWinUP, 13},
        // The cup's ball and the extra ball each roll once more: hits 33 and 36 pay.
        FixedBoard{"BallPlus", kOpens, {true, false, 0, End::RedCup}, {true, true, 3, End::Out}, ClunOdds::BallPlus, 12},
        // Hits past the 30th raise the blue bonus before it is paid.
        FixedBoard{"BlueBonusGrowsWithHits", kOpens, {true, false, 6, End::BlueCup}, kOutAtOnce, ClunOdds::WIN50, 168},
        // A board that sends every ball to the red bonus ends at the ceiling.
        FixedBoard{"EndsAtTheCeiling", kOpens, {true, false, 0, End::RedCup}, {true, true, 0, End::RedCup},
                   ClunOdds::RedBonus, StrikeMain::MAX_WIN}),
    [](const ::testing::TestParamInfo<FixedBoard>& info) { return std::string(info.param.name); });

// The measurement's error comes from boards measured again from the same samples: where every
// sample agrees, every such board plays the same game.
TEST(StrikeReturnModel, AResampledBoardPlaysTheSameWhereEverySampleAgrees) {
    StrikeReturnModel::PocketCounts hits{};
    hits[0][2] = 40;
    hits[1][5] = 40;
    StrikeReturnModel::PocketKinds kinds{};
    kinds[0].fill(ClunOdds::WIN25);
    kinds[1].fill(ClunOdds::WIN25);
    kinds[0][2] = ClunOdds::RedBonus;
    const std::vector<StrikeSegment> board(5, kOpens);
    std::vector<StrikeSegment> segments = board;
    segments.insert(segments.end(), 5, StrikeSegment{true, false, 0, End::RedCup});
    segments.insert(segments.end(), 5, kOutAtOnce);
    const StrikeReturnModel model(segments, hits, kinds);
    std::mt19937_64 resampler(3);
    for (int i = 0; i < 5; ++i) {
        const StrikeReturnModel again = model.Resampled(resampler);
        ASSERT_TRUE(again.complete());
        std::mt19937_64 rng(11);
        EXPECT_EQ(again.PlayGame(rng), 260);
    }
}

// Resampling draws from what was measured, kind by kind: a board whose red dish was seen to give
// the bonus and the 25 win in equal numbers gives, over many resampled boards, either win and
// nothing else, and no resampled board loses a kind of stretch.
TEST(StrikeReturnModel, AResampledBoardDrawsOnlyWhatWasMeasured) {
    StrikeReturnModel::PocketCounts hits{};
    hits[0][0] = 10;
    hits[0][1] = 10;
    hits[1][0] = 1;
    StrikeReturnModel::PocketKinds kinds{};
    kinds[0].fill(ClunOdds::WIN50);
    kinds[1].fill(ClunOdds::WIN50);
    kinds[0][0] = ClunOdds::RedBonus;
    const StrikeReturnModel model({kOpens, {true, false, 0, End::RedCup}, kOutAtOnce}, hits, kinds);
    std::mt19937_64 resampler(5);
    std::mt19937_64 rng(9);
    std::set<int> wins;
    for (int i = 0; i < 200; ++i) {
        const StrikeReturnModel again = model.Resampled(resampler);
        ASSERT_TRUE(again.complete());
        wins.insert(again.PlayGame(rng));
    }
    EXPECT_EQ(wins, (std::set<int>{260, 35}));
}

TEST(StrikeReturnModel, IsIncompleteWithoutTheOpenRoutesStretches) {
    const StrikeReturnModel model({kOpens}, {}, {});
    EXPECT_FALSE(model.complete());
}

}  // namespace
}  // namespace medal
