/*
 * Tests the parts of the slot engine one at a time: weighted draws, falling tiles, refilling,
 * scatter counting, free spins and the win cap. The static functions are called directly with
 * tables of values. The rest use a fixture whose random draws are scripted and whose grid starts
 * empty, so each test places just the tiles it needs and can predict every cell.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "videoslot/SlotEngine.h"
#include "videoslot/SlotTables.h"
#include "ScriptedSlotRandom.h"

namespace medal {
namespace {

using S = SymbolType;

struct DrawCase {
    float unit;
    int expected;
};

// Draws straight from a unit value, with no engine or random source involved.
class WeightedDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WeightedDraw, WalksTheWeightsInOrder) {
    EXPECT_EQ(SlotEngine::Choose(SlotTables::nomalIncidence, GetParam().unit), GetParam().expected);
}

// The weights sum to 100, so a unit of u lands at 100 u along the cumulative weights
// 16, 32, 44, 56, 66, 76, 84, 91, 96, 100.
INSTANTIATE_TEST_SUITE_P(Bounds, WeightedDraw,
                         ::testing::Values(DrawCase{0.0f, 0}, DrawCase{0.1599f, 0}, DrawCase{0.1601f, 1},
                                           DrawCase{0.9599f, 8}, DrawCase{0.9601f, 9}, DrawCase{0.99999f, 9},
                                           DrawCase{1.0f, 9}));

TEST(WeightedDraw, TheTopOfTheRangeFallsOnTheLastWeightAndAZeroWeightIsNeverDrawn) {
    const std::array<float, 3> weights{1.0f, 0.0f, 1.0f};
    // The weights sum to 2, so 0.5 lands at exactly 1.0, the end of the first weight. A boundary
    // belongs to the next entry, and the zero weight has no width, so the draw goes on to index 2;
    // 0.4999 lands at 0.9998 and stays on index 0.
    EXPECT_EQ(SlotEngine::Choose(weights, 0.5f), 2);
    EXPECT_EQ(SlotEngine::Choose(weights, 0.4999f), 0);
    EXPECT_EQ(SlotEngine::Choose(weights, 1.0f), 2);
    // Free spins have no scatter entry: their top draw is a wild, never a scatter.
    EXPECT_EQ(SlotEngine::Choose(SlotTables::freespinIncidence, 1.0f), Index(S::wild));
}

// The engine is built from the two members above it, and members are built in the order they are
// declared, so it has to stay last.
struct EngineFixture : ::testing::Test {
    test::ScriptedSlotRandom random;
    std::array<PayLine, 1> lines{PayLine{1, 1, 1, 1, 1}};
    SlotEngine engine{random, lines};

    // Takes column then row, as at() does, while the grid itself is indexed row first.
    void Put(int x, int y, S type) { engine.grid()[y][x] = {type, type, false}; }
};

TEST_F(EngineFixture, TheExtraWildCountsAsWildAndKeepsItsPicture) {
    // From here a drawn bell acts as a wild, though other symbols are unaffected.
    engine.wildSymbol = S::bell;
    random.values = {0.60f, 0.40f};  // 60 lands on bell, 40 on plum
    const auto bell = engine.Draw(SlotTables::nomalIncidence);
    EXPECT_EQ(bell.type, S::wild);
    EXPECT_EQ(bell.picture, S::bell);
    EXPECT_TRUE(bell.extraWild());
    const auto plum = engine.Draw(SlotTables::nomalIncidence);
    EXPECT_EQ(plum.type, S::plum);
    EXPECT_FALSE(plum.extraWild());
}

TEST_F(EngineFixture, TilesFallIntoTheGapsBelowThemColumnByColumnFromTheBottom) {
    // Column 0: tiles at rows 1 and 4 over gaps at 0, 2 and 3; column 2: full but for row 1.
    Put(0, 1, S::lemon);
    Put(0, 4, S::seven);
    // Each tile gets its own row number as its symbol, so a tile can still be recognised after it
    // has moved.
    for (int y = 0; y < 6; ++y) {
        if (y != 1) Put(2, y, static_cast<S>(y));
    }
    const auto moves = engine.Fall();
    // A move is column, old row, new row. The vectors are compared in order, so the sequence
    // counts as well: columns from the left, and within each the lowest tile first. Column 1 is
    // empty and adds nothing.
    const std::vector<SlotEngine::Move> expected{{0, 1, 0}, {0, 4, 1}, {2, 2, 1}, {2, 3, 2},
                                                 {2, 4, 3}, {2, 5, 4}};
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(engine.at(0, 0).type, S::lemon);
    EXPECT_EQ(engine.at(0, 1).type, S::seven);
    EXPECT_TRUE(engine.at(0, 2).empty());
    // Bar is symbol 5, the tile that began in row 5.
    EXPECT_EQ(engine.at(2, 4).type, S::bar);
    EXPECT_TRUE(engine.at(2, 5).empty());
    EXPECT_TRUE(engine.Fall().empty()) << "a settled grid does not move again";
}

TEST_F(EngineFixture, RefillDrawsOnlyTheEmptyCellsRowByRowLeftToRight) {
    Put(1, 3, S::diamond);
    Put(4, 5, S::bar);
    random.otherwise = 0.0f;  // every draw a cherry
    const auto filled = engine.Fill(3, 5, SlotTables::nomalIncidence);
    // Rows 3 to 5 inclusive hold 15 cells, and two are already taken.
    ASSERT_EQ(filled.size(), 13u);
    EXPECT_EQ(filled.front(), (SlotEngine::CellPos{0, 3}));
    // Column 1 of row 3 is occupied, so the second draw goes to column 2.
    EXPECT_EQ(filled[1], (SlotEngine::CellPos{2, 3}));
    EXPECT_EQ(filled.back(), (SlotEngine::CellPos{3, 5}));
    EXPECT_EQ(engine.at(1, 3).type, S::diamond);
    EXPECT_EQ(engine.at(4, 5).type, S::bar);
    EXPECT_TRUE(engine.at(0, 0).empty()) << "the window is filled by the fall, not by the refill";
}

TEST_F(EngineFixture, ScattersAreCountedInTheWindowOnly) {
    Put(0, 0, S::scatter);
    Put(4, 2, S::scatter);
    Put(3, 3, S::scatter);
    // The window is rows 0 to 2, so the scatter in row 3 is left out.
    EXPECT_EQ(engine.CountScatters(), 2);
}

struct SpinCase {
    int scatters;
    bool friday;
    int spins;
};

class FreeSpinCount : public ::testing::TestWithParam<SpinCase> {};

// Three scatters give 2 * 3 - 1 = 5, or 10 on a Friday. Fewer than three give nothing, and the
// Friday bonus does not apply to them.
TEST_P(FreeSpinCount, IsTwiceTheScattersLessOnePlusFiveOnAFriday) {
    EXPECT_EQ(SlotEngine::FreeSpinsFor(GetParam().scatters, GetParam().friday), GetParam().spins);
}

INSTANTIATE_TEST_SUITE_P(Scatters, FreeSpinCount,
                         ::testing::Values(SpinCase{2, false, 0}, SpinCase{2, true, 0}, SpinCase{3, false, 5},
                                           SpinCase{4, false, 7}, SpinCase{5, false, 9}, SpinCase{3, true, 10},
                                           SpinCase{5, true, 14}, SpinCase{15, false, 29}, SpinCase{15, true, 34}));

TEST(WinCap, TotalsStopAtNinetyNineMillionAndNeverWrap) {
    // The first sum reaches the cap exactly; the next would be 100000000 and is cut back by one.
    EXPECT_EQ(SlotEngine::AddCapped(99999990, 9), 99999999);
    EXPECT_EQ(SlotEngine::AddCapped(99999990, 10), 99999999);
    EXPECT_EQ(SlotEngine::AddCapped(99999999, 2000000000), 99999999);
    EXPECT_EQ(SlotEngine::AddCapped(0, 1200), 1200);
}

}  // namespace
}  // namespace medal
