/*
 * Checks how a line of five symbols is read and paid. A table of named cases pins the rules one by
 * one on LineRules, then an exhaustive run compares the engine's own line check with LineOracle,
 * so that a slip in either shows as a disagreement. The last test covers what single lines cannot:
 * two lines that share tiles.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "videoslot/LineOracle.h"
#include "videoslot/LineRules.h"
#include "videoslot/SlotEngine.h"
#include "videoslot/SlotTables.h"
#include "ScriptedSlotRandom.h"

namespace medal {
namespace {

using S = SymbolType;
constexpr S W = S::wild;
constexpr S X = S::scatter;

// One line and the win it should give. An expected value of nullopt means no win, and pay is then
// not looked at.
struct LineCase {
    const char* name;
    LineRules::Symbols symbols;
    std::optional<HitLine> expected;
    int pay;
};

class LineReading : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReading, PaysAsTheRulesAreWritten) {
    const LineCase& c = GetParam();
    // The 7 is an arbitrary line number; it must come back unchanged in the hit, which is why
    // every expected HitLine carries it.
    const auto hit = LineRules::Read(c.symbols, 7);
    // Fatal on purpose: past this point a hit implies an expected value, so both can be
    // dereferenced.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (hit) {
        EXPECT_EQ(*hit, *c.expected);
        EXPECT_EQ(LineRules::Pay(*hit), c.pay);
    }
}

// The last number of a HitLine is the index of the last matching tile, so 2 means three tiles and
// 4 means five. Leading wilds can pay as themselves or join the next symbol: three wilds pay 30,
// so five bells at 100 replace them, but four wilds at 200 are kept over five bells and give way
// only to five sevens at 600.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineReading,
    ::testing::Values(
        LineCase{"ScatterFirstNeverWins", {X, W, W, W, W}, std::nullopt, 0},
        LineCase{"ThreeWildsThenBellBellIsFiveBells", {W, W, W, S::bell, S::bell}, HitLine{S::bell, 7, 4}, 100},
        LineCase{"ThreeWildsThenBellPlumStaysWilds", {W, W, W, S::bell, S::plum}, HitLine{W, 7, 2}, 30},
        LineCase{"ThreeWildsThenPlumWildStaysWilds", {W, W, W, S::plum, W}, HitLine{W, 7, 2}, 30},
        LineCase{"ThreeWildsThenCherryCherryStaysWilds", {W, W, W, S::cherry, S::cherry}, HitLine{W, 7, 2}, 30},
        LineCase{"ThreeWildsThenBarIsFourBars", {W, W, W, S::bar, S::lemon}, HitLine{S::bar, 7, 3}, 40},
        LineCase{"ThreeWildsThenSevenWildIsFiveSevens", {W, W, W, S::seven, W}, HitLine{S::seven, 7, 4}, 600},
        LineCase{"FourWildsThenSevenIsFiveSevens", {W, W, W, W, S::seven}, HitLine{S::seven, 7, 4}, 600},
        LineCase{"FourWildsThenBellIsFourWilds", {W, W, W, W, S::bell}, HitLine{W, 7, 3}, 200},
        LineCase{"FourWildsThenScatterIsFourWilds", {W, W, W, W, X}, HitLine{W, 7, 3}, 200},
        LineCase{"FiveWilds", {W, W, W, W, W}, HitLine{W, 7, 4}, 2000},
        LineCase{"CherryWildCherryScatterCherry", {S::cherry, W, S::cherry, X, S::cherry}, HitLine{S::cherry, 7, 2}, 3},
        LineCase{"WildTurnsIntoTheFirstOtherSymbol", {W, S::lemon, W, S::lemon, S::plum}, HitLine{S::lemon, 7, 3}, 12},
        LineCase{"TwoWildsThenScatterDoNotWin", {W, W, X, W, W}, std::nullopt, 0},
        LineCase{"TwoInARowDoNotWin", {S::diamond, S::diamond, S::bar, S::diamond, S::diamond}, std::nullopt, 0},
        LineCase{"FiveDiamonds", {S::diamond, W, S::diamond, S::diamond, W}, HitLine{S::diamond, 7, 4}, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Every one of the 10^5 five-symbol lines, read by the game's line check on the grid, pays what
// the separately written summary of the rules says, and marks exactly the tiles it pays for.
TEST(LineCheck, EveryFiveSymbolLineAgreesWithTheOracle) {
    test::ScriptedSlotRandom random;
    // A pay line gives the row for each column, so this one runs straight through row 1.
    const std::array<PayLine, 1> middle{PayLine{1, 1, 1, 1, 1}};
    SlotEngine engine(random, middle);
    int disagreements = 0;
    for (int code = 0; code < 100000; ++code) {
        std::array<int, 5> line{};
        int rest = code;
        // The decimal digits of the code become the symbols, lowest digit in column 0: code 12345
        // gives 5, 4, 3, 2, 1.
        for (int c = 0; c < 5; ++c) {
            line[c] = rest % 10;
            rest /= 10;
            engine.grid()[1][c].type = static_cast<SymbolType>(line[c]);
        }
        // The engine is reused for all codes, so a hit or flag left over from the line before
        // would also be counted as a disagreement.
        engine.HitLineCheck();
        const int pay = engine.GetWinValue(1);
        if (pay != LineOracle::Pay(line)) ++disagreements;
        // With no hit, -1 makes the comparison below false for every column, so no tile may be
        // flagged.
        const int matched = engine.hitLineList().empty() ? -1 : engine.hitLineList()[0].matchCount;
        for (int c = 0; c < 5; ++c) {
            if (engine.at(c, 1).hitFlag != (c <= matched)) ++disagreements;
        }
        // Asserted inside the loop so that the run stops at the first bad code and names it.
        ASSERT_LE(disagreements, 0) << "first disagreement at line code " << code;
    }
}

TEST(LineOracle, OneLineEvaluationPaysAboutPointFourFourOfTheBetLevel) {
    EXPECT_NEAR(LineOracle::Expectation(SlotTables::nomalIncidence), 0.4415, 0.0001);
    // Free spins draw from nine symbols only: the missing scatter must not count as a symbol.
    EXPECT_GT(LineOracle::Expectation(SlotTables::freespinIncidence), 0.0);
}

TEST(LineCheck, TwoLinesThroughTheSameTilesBothPayAndTheTilesGoOnce) {
    test::ScriptedSlotRandom random;
    const std::array<PayLine, 2> lines{PayLine{1, 1, 1, 1, 1}, PayLine{1, 1, 1, 0, 0}};
    SlotEngine engine(random, lines);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) engine.grid()[y][x].type = y == 1 ? S::seven : S::lemon;
    }
    engine.grid()[2][4].type = S::cherry;
    ASSERT_EQ(engine.HitLineCheck().size(), 2u);
    // The straight line has five sevens for 600; the other has three sevens, then lemons in row 0,
    // for 15. Their sum is multiplied by the bet level of 3, giving 1845.
    EXPECT_EQ(engine.GetWinValue(3), (600 + 15) * 3);
    const auto deleted = engine.DeleteHits();
    // The lines hit 5 + 3 tiles, but three are shared, so five distinct cells are emptied.
    EXPECT_EQ(deleted.size(), 5u);
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(engine.at(x, 1).empty());
    EXPECT_EQ(engine.at(0, 0).type, S::lemon);
}

}  // namespace
}  // namespace medal
