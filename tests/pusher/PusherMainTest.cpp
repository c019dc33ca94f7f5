/*
 * Drives the table's event dispatcher through whole frames and checks which rule starts, when and
 * how often. FakeEvents replaces three of the rules in PusherMain with conditions that the test
 * switches by hand, so the order of the starts rests on those switches, on the medals owed and on
 * the flags that hold the dispatcher back. A start leaves eventFlag set until the test clears it,
 * which stands for the end of the chance. The last test boots two tables in turn on one save
 * folder to check what a new entry resets.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/FadeManager.h"
#include "pusher/PusherMain.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Event = PusherMain::TableEvent;

// Table events that start when their condition says so and count their starts; each one ends
// when the test says so, as a chance would.
struct FakeEvents {
    bool clunDue = false;
    bool premiumDue = false;
    bool slotDue = false;
    int clunStarts = 0;
    int premiumStarts = 0;
    int slotStarts = 0;

    // A rule is a condition, a flag that makes it wait for the hopper, and a start action. The two
    // chances wait and the slot does not. The lambdas capture this, so the object has to outlive
    // the frames stepped on main.
    void Install(PusherMain& main) {
        main.Rule(Event::ClunChance) = {[this] { return clunDue; }, true, [this] { ++clunStarts; clunDue = false; }};
        main.Rule(Event::PremiumChance) = {[this] { return premiumDue; }, true,
                                           [this] { ++premiumStarts; premiumDue = false; }};
        // Unlike the chances, the slot stays due after its start, so it would start again as soon
        // as the table were free.
        main.Rule(Event::Slot) = {[this] { return slotDue; }, false, [this] { ++slotStarts; }};
    }
};

class Dispatcher : public ::testing::Test {
protected:
    SaveFolder folder;
    TableFixture table{folder.path()};
    FakeEvents events;

    void SetUp() override { events.Install(table.main()); }
};

TEST_F(Dispatcher, RuleWaitingForTheHopperHoldsBackEveryRuleBelowIt) {
    // Three clun steps lit, 40 medals still owed, stocks waiting.
    events.clunDue = true;
    events.slotDue = true;
    table.pusherData().medalPayout = 40;
    table.StepFrames(5);
    EXPECT_EQ(events.clunStarts, 0);
    // The slot does not wait for the hopper itself, yet it must not overtake the clun rule waiting
    // above it.
    EXPECT_EQ(events.slotStarts, 0);
    EXPECT_FALSE(table.main().eventFlag);

    // Paid: the clun chance goes first, and owns the table until it ends.
    EXPECT_TRUE(table.StepUntil([&] { return table.pusherData().medalPayout <= 0; }));
    table.StepFrames(1);
    EXPECT_EQ(events.clunStarts, 1);
    EXPECT_EQ(events.slotStarts, 0);
    EXPECT_TRUE(table.main().eventFlag);
    table.StepFrames(3);
    EXPECT_EQ(events.slotStarts, 0);

    // The clun start cleared its own condition, so freeing the table leaves the slot as the next
    // rule due.
    table.main().eventFlag = false;
    table.StepFrames(1);
    EXPECT_EQ(events.slotStarts, 1);
}

TEST_F(Dispatcher, HigherRuleGoesFirstAndTheNextWaitsForItsEnd) {
    events.clunDue = true;
    events.premiumDue = true;
    table.StepFrames(1);
    EXPECT_EQ(events.clunStarts, 1);
    EXPECT_EQ(events.premiumStarts, 0);
    table.StepFrames(2);
    EXPECT_EQ(events.premiumStarts, 0);
    table.main().eventFlag = false;
    table.StepFrames(1);
    EXPECT_EQ(events.premiumStarts, 1);
}

TEST_F(Dispatcher, SlotStartsWhileTheHopperPays) {
    events.slotDue = true;
    table.pusherData().medalPayout = 40;
    table.StepFrames(1);
    EXPECT_EQ(events.slotStarts, 1);
}

TEST_F(Dispatcher, PendingJackpotOrFadeKeepsTheDispatcherIdle) {
    events.slotDue = true;
    table.pusherData().jpFlag = true;
    table.StepFrames(3);
    EXPECT_EQ(events.slotStarts, 0);
    // Cleared before the fade is set, so each of the two is shown to hold the slot back alone.
    table.pusherData().jpFlag = false;
    FadeManager::I()->fadeFlag = true;
    table.StepFrames(3);
    EXPECT_EQ(events.slotStarts, 0);
    FadeManager::I()->fadeFlag = false;
    table.StepFrames(1);
    EXPECT_EQ(events.slotStarts, 1);
}

TEST_F(Dispatcher, EventThatEndsAtOnceLeavesTheTableFree) {
    // The action clears eventFlag during its own start. A dispatcher that set the flag after
    // running the action would leave the table taken with nothing left to free it.
    table.main().Rule(Event::Slot) = {[] { return true; }, false, [this] { table.main().eventFlag = false; }};
    table.StepFrames(2);
    EXPECT_FALSE(table.main().eventFlag);
}

TEST(DirectorStart, FlagsStartFreshOnEveryEntry) {
    SaveFolder folder;
    {
        TableFixture first(folder.path());
        first.main().eventFlag = true;
        first.main().lotteryFlag = true;
        first.main().ballCount = 7;
        // Losing the focus makes the game write its save, so the second boot restores a table that
        // has been played.
        first.engine().SendApplicationFocus(false);
    }
    TableFixture again(folder.path());
    EXPECT_FALSE(again.main().eventFlag);
    EXPECT_FALSE(again.main().lotteryFlag);
    // Only the balls put back on the table by the restore and by the hopper count.
    EXPECT_EQ(again.main().ballCount, again.main().ledger.ballsLaid + again.main().ledger.ballsPaid);
}

}  // namespace
}  // namespace medal
