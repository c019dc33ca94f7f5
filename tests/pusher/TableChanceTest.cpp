/*
 * Boots the pusher table headless and plays its slot stocks, fever, direct jackpot tickets,
 * treasure chance and banners through their real components. A case plants state in pusherData or
 * PusherMain, steps time, then reads the tally, the flags or the text on screen. The event flag is
 * the shared lever: while a test holds it, stocks and tickets stay queued, and once it is clear
 * the director starts the next event. The restart cases save explicitly and boot a second table on
 * the same folder, so they see what a player would find at the next start.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "core/ChanceMessage.h"
#include "pusher/DirectJPChance.h"
#include "pusher/FeverMode.h"
#include "pusher/SlotMain.h"
#include "pusher/SlotStock.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/TreasureChance.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Ticket = DirectJPChance::JPC_Type;

class Table : public ::testing::Test {
protected:
    // The folder must stay declared before the table: members are built in order and destroyed in
    // reverse, so the path exists when the table boots and outlasts it.
    SaveFolder folder;
    TableFixture table{folder.path()};

    // Counts over stockParameters, the whole set of icons, not over the icons in use, so an icon
    // left lit after its stock has gone would show up as a wrong count.
    int ActiveIcons() {
        int n = 0;
        for (const SlotStock::StockParameter& icon : table.Get<SlotStock>().stockParameters) n += icon.stockImage->gameObject().activeSelf();
        return n;
    }
    // The flag is static and outlives the table, so a case that fails with the treasure chance
    // still open would hand it to the next case in the process.
    void TearDown() override { TreasureChance::treasureFlag = false; }
};

// ---- Centre slot ---------------------------------------------------------------------------

TEST_F(Table, ASpinTakesTheFrontStockSlidesTheQueueAndGivesTheTableBack) {
    // The front stock has a level of its own, so the checks can tell which end of the queue was
    // taken: {3, 1, 1} must become {1, 1}, and the odds text must be that of the level 3 stock.
    table.pusherData().slotStockList = {3, 1};
    table.main().ballCount = 5;  // enough balls: the slot draws freely
    SlotStock& stock = table.Get<SlotStock>();
    stock.AddStock();  // a third stock joins the queue with its icon
    EXPECT_EQ(table.pusherData().slotStockList, (std::vector<int>{3, 1, 1}));
    // One frame is enough for the director to claim the table. The queue itself is checked half a
    // second later, with the spin under way.
    table.StepFrames(1);
    EXPECT_TRUE(table.main().eventFlag);
    table.StepSeconds(0.5f);
    EXPECT_EQ(table.pusherData().slotStockList, (std::vector<int>{1, 1}));
    EXPECT_EQ(stock.oddsText->str(), "50\n<size=40%>WIN</size>");
    ASSERT_TRUE(table.StepUntil([&] { return !table.main().eventFlag; }, 15.0f));
    EXPECT_EQ(table.main().tally.slotSpins, 1);
    // Every stock spins in turn (and the checker may add more meanwhile).
    EXPECT_TRUE(table.StepUntil([&] { return table.main().tally.slotSpins >= 3; }, 30.0f));
}

TEST_F(Table, TooFewBallsOnTheTableMakeEverySpinABallWin) {
    table.main().ballCount = 0;
    // Starting from nothing owed lets the sum at the end count this win and not an older debt.
    table.pusherData().ballPayout = 0;
    table.pusherData().slotStockList = {1};
    table.StepFrames(1);
    // Reels stop after 4 s at most, the win shows 3.5 s more.
    ASSERT_TRUE(table.StepUntil([&] { return !table.main().eventFlag; }, 12.0f));
    EXPECT_EQ(table.main().tally.slotWins[static_cast<std::size_t>(SlotReel::PictureType::Ball)], 1);
    // The hopper may already have paid out part of the win when the table comes free, so what is
    // owed and what is paid are added; either one alone could be 0.
    EXPECT_GE(table.pusherData().ballPayout + table.main().ledger.ballsPaid, 1);
}

TEST_F(Table, AFullQueueUpgradesItsRearmostLowestStockAndItsIcon) {
    SlotStock& stock = table.Get<SlotStock>();
    for (int k = 0; k < SlotStock::MAX_STOCK; ++k) stock.AddStock();
    // No frame has run since the stocks were added, so none of them has been spun yet. Stepping
    // before this line could let the slot take the front one.
    table.main().eventFlag = true;  // hold the slot: the queue stays full
    EXPECT_EQ(ActiveIcons(), SlotStock::MAX_STOCK);
    // With the queue full of level 1 stocks, the ninth call adds no entry: it raises the last one
    // to level 2, and the number of icons stays the same.
    stock.AddStock();
    EXPECT_EQ(table.pusherData().slotStockList.back(), 2);
    EXPECT_EQ(stock.useStockObjList.back()->stockLvText->str(), "2");
    EXPECT_EQ(stock.useStockObjList.back()->stockImage->sprite.texture, stock.stockSprites[2].texture);
    // Eight level-5 stocks take nothing more.
    for (int k = 0; k < 4 * SlotStock::MAX_STOCK; ++k) stock.AddStock();
    EXPECT_EQ(table.pusherData().slotStockList, std::vector<int>(SlotStock::MAX_STOCK, 5));
    // The counter goes up for a call that changes nothing too, so it counts requests and not
    // stocks gained.
    const int calls = stock.addStockCalls;
    stock.AddStock();
    EXPECT_EQ(stock.addStockCalls, calls + 1);
    EXPECT_EQ(table.pusherData().slotStockList, std::vector<int>(SlotStock::MAX_STOCK, 5));
    EXPECT_EQ(ActiveIcons(), SlotStock::MAX_STOCK);
}

TEST(SlotStockRestore, IconsAreRebuiltFromTheSavedQueue) {
    SaveFolder folder;
    {
        // The inner scope ends the first table before the second boots on the same folder, so the
        // queue has to travel through the save.
        TableFixture table(folder.path());
        // Holds the slot so that no spin takes the level 4 stock before the queue is saved.
        table.main().eventFlag = true;
        table.pusherData().slotStockList = {4, 2, 5};
        table.save().AllSave();
    }
    TableFixture table(folder.path());
    SlotStock& stock = table.Get<SlotStock>();
    // A lower bound, since the check concerns the first two icons; the size is asserted before
    // they are indexed.
    ASSERT_GE(stock.useStockObjList.size(), 2u);
    EXPECT_EQ(stock.useStockObjList[0]->stockLvText->str(), "4");
    EXPECT_EQ(stock.useStockObjList[1]->stockLvText->str(), "2");
}

// ---- Fever mode ----------------------------------------------------------------------------

TEST_F(Table, TheRushHoldsTheTableEightSecondsAndStartsAFreshFever) {
    PusherData& pusher = table.pusherData();
    // Leftovers of an earlier fever are planted so that the reset shows: with the fields at their
    // defaults, a rush that cleared nothing could pass.
    pusher.feverWinMedal = 500;
    pusher.feverEndFlag[3] = true;
    // The caller holds the table before the rush plays, and the rush itself gives it back. The
    // steps of 7.5 s and then 1 s put that moment on either side of 8 s.
    table.main().eventFlag = true;
    FeverMode& fever = table.Get<FeverMode>();
    fever.FeverModeRushAnimationPlay();
    EXPECT_TRUE(pusher.feverFlag);
    EXPECT_EQ(pusher.feverWinMedal, 0);
    EXPECT_EQ(pusher.feverRound, 1);
    EXPECT_EQ(pusher.feverEndFlag, (std::array<bool, 8>{}));
    EXPECT_EQ(fever.totalWinText->str(), "TOTAL\n0<size=40>WIN</size>");
    EXPECT_EQ(fever.roundText->str(), "ROUND\n1");
    table.StepSeconds(7.5f);
    EXPECT_TRUE(table.main().eventFlag);
    table.StepSeconds(1.0f);
    EXPECT_FALSE(table.main().eventFlag);
    // The counters follow the stored values, clamped.
    pusher.feverWinMedal = 123456;
    // The clamp happens in the frame update and writes back: 123456 becomes 99999 in the stored
    // value as well as in the text.
    table.StepFrames(1);
    EXPECT_EQ(pusher.feverWinMedal, FeverMode::MAX_WIN_SHOWN);
    EXPECT_EQ(fever.totalWinText->str(), "TOTAL\n99999<size=40>WIN</size>");
}

TEST_F(Table, AnOwedRewardedFeverWaitsForTheHopperAndHoldsBackTheSlot) {
    // This request is static, not part of the table's data. The fever must use it up, or it would
    // carry over into later tables.
    PusherMain::rewardedFeverMode = true;
    // The debt of 30 medals keeps the fever waiting. After 1 s neither the fever nor a spin has
    // begun, although two stocks are ready, so the owed fever also blocks the slot.
    table.pusherData().medalPayout = 30;
    table.pusherData().slotStockList = {1, 1};
    table.StepSeconds(1.0f);
    EXPECT_FALSE(table.pusherData().feverFlag);
    EXPECT_EQ(table.main().tally.slotSpins, 0);
    ASSERT_TRUE(table.StepUntil([&] { return table.pusherData().feverFlag; }, 20.0f));
    EXPECT_FALSE(PusherMain::rewardedFeverMode);
    EXPECT_EQ(table.main().tally.slotSpins, 0);
    // The fever now holds the table itself, which is why the stocks still have not spun.
    EXPECT_TRUE(table.main().eventFlag);
}

// ---- Direct jackpot tickets and the dispatcher -----------------------------------------------------

TEST_F(Table, TicketsGoFirstInOrderWonThenTheClunThenTheSlot) {
    DirectJPChance& direct = table.Get<DirectJPChance>();
    table.main().eventFlag = true;  // everything is queued before the director looks
    direct.AddJackpotChance(Ticket::SJPC);
    direct.AddJackpotChance(Ticket::PMJPC);
    direct.AddJackpotChance(Ticket::JPC);
    ASSERT_EQ(direct.iconList.size(), 3u);
    EXPECT_FLOAT_EQ(direct.iconList[2]->localPosition.y, 0.0f);
    // The clun chance and a stock are made ready alongside the three tickets, so the order in
    // which the tallies rise shows the priority.
    table.pusherData().clunStep = 3;
    table.pusherData().slotStockList = {1};
    // Tickets wait while the hopper owes medals, so a leftover debt would delay the first one.
    table.pusherData().medalPayout = 0;
    table.main().eventFlag = false;

    PusherMain& main = table.main();
    ASSERT_TRUE(table.StepUntil([&] { return main.tally.sjpFromTicket == 1; }, 10.0f));
    EXPECT_EQ(main.tally.pmjpChances, 0);
    // The remaining tickets keep the order they were won in: 2 is PMJPC and 0 is JPC.
    EXPECT_EQ(table.pusherData().directJPC_List, (std::vector<int>{2, 0}));
    // The super jackpot chance plays out (and any jackpot it wins is poured) before the next ticket.
    ASSERT_TRUE(table.StepUntil([&] { return main.tally.pmjpChances == 1; }, 600.0f));
    EXPECT_EQ(main.tally.jpcStarted, 0);
    // The premium jackpot chance plays all its shots first.
    ASSERT_TRUE(table.StepUntil([&] { return main.tally.jpcStarted == 1; }, 300.0f));
    EXPECT_TRUE(table.pusherData().directJPC_List.empty());
    EXPECT_TRUE(direct.iconList.empty());
    EXPECT_EQ(main.tally.directTickets, 3);
    // The clun chance comes next; the stock waits for it.
    ASSERT_TRUE(table.StepUntil([&] { return main.tally.clunChances == 1; }, 240.0f));  // the jackpot chance plays out first
    EXPECT_EQ(main.tally.slotSpins, 0);
    ASSERT_TRUE(table.StepUntil([&] { return main.tally.slotSpins == 1; }, 90.0f));
}

TEST_F(Table, NoTicketIsRedeemedWhileTheHopperPays) {
    table.Get<DirectJPChance>().AddJackpotChance(Ticket::JPC);
    // The debt goes in before the first frame, so the director never sees the ticket with an empty
    // hopper. Once the 20 medals are out, the ticket starts without further help.
    table.pusherData().medalPayout = 20;
    table.StepSeconds(1.0f);
    EXPECT_EQ(table.pusherData().directJPC_List.size(), 1u);
    EXPECT_FALSE(table.main().lotteryFlag);
    ASSERT_TRUE(table.StepUntil([&] { return table.main().tally.jpcStarted == 1; }, 20.0f));
}

// ---- Treasure chance -------------------------------------------------------------------------

struct BonusCase {
    int r;
    int kind;
    TreasureChance::Bonus bonus;
};
class TreasureSplit : public ::testing::TestWithParam<BonusCase> {};

TEST_P(TreasureSplit, DrawsGiveTheirBonus) {
    EXPECT_EQ(TreasureChance::BonusFor(GetParam().r, GetParam().kind), GetParam().bonus);
}

using B = TreasureChance::Bonus;
// The rows sit on the edges of the bands: 29 still gives 10 medals and 30 gives 20, then the bonus
// changes at 50, 70 and 90. From 90 up, kind 0, 1 and 2 give JPC, SJPC and PMJPC.
INSTANTIATE_TEST_SUITE_P(Draws, TreasureSplit,
                         ::testing::Values(BonusCase{0, 0, B::Medal10}, BonusCase{29, 0, B::Medal10}, BonusCase{30, 0, B::Medal20},
                                           BonusCase{49, 0, B::Medal20}, BonusCase{50, 0, B::Medal30}, BonusCase{69, 0, B::Medal30},
                                           BonusCase{70, 0, B::Ball}, BonusCase{89, 0, B::Ball}, BonusCase{90, 0, B::JPC},
                                           BonusCase{99, 1, B::SJPC}, BonusCase{95, 2, B::PMJPC}));

TEST_F(Table, TheTreasureChanceOpensForItsTimeAndItsGaugeDrawsABonusEveryTenMedals) {
    TreasureChance& treasure = table.Get<TreasureChance>();
    // The opening is played with the table held and releases it by itself between 12.5 s and 13.5
    // s.
    table.main().eventFlag = true;
    treasure.StartTreasureChance();
    table.StepSeconds(12.5f);
    EXPECT_TRUE(table.main().eventFlag);
    table.StepSeconds(1.0f);
    EXPECT_FALSE(table.main().eventFlag);
    ASSERT_TRUE(TreasureChance::treasureFlag);
    table.main().eventFlag = true;  // a quiet table from here on
    // Nine medals must draw nothing; the tenth draws one bonus and empties the gauge, so the count
    // starts over.
    for (int medal = 0; medal < 9; ++medal) treasure.GaugeUp();
    EXPECT_EQ(treasure.bonusCount, 0);
    treasure.GaugeUp();
    EXPECT_EQ(treasure.bonusCount, 1);
    EXPECT_FLOAT_EQ(TreasureChance::gauge, 0.0f);
    // The clock stands while the camera is away.
    const float left = TreasureChance::timeLimit;
    table.Get<CameraController>().CameraMove(CameraController::CameraPositionType::ClunChance);
    table.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(TreasureChance::timeLimit, left);
    table.Get<CameraController>().CameraMove(CameraController::CameraPositionType::Pusher);
    // A whole time limit is stepped, which covers whatever was left when the clock stood still.
    table.StepSeconds(TreasureChance::TIME_LIMIT);
    EXPECT_FALSE(TreasureChance::treasureFlag);
    EXPECT_EQ(treasure.timeText->str(), "チャンス終了");
}

// ---- Chance banners --------------------------------------------------------------------------

class Banner : public ::testing::TestWithParam<std::pair<ChanceMessage::MessageType, const char*>> {};

TEST_P(Banner, ShowsItsWordsOnAllThreeLayers) {
    SaveFolder folder;
    TableFixture table(folder.path());
    // The message is fetched after the table has booted, because it belongs to the scene that the
    // table loads.
    ChanceMessage& message = *ChanceMessage::I();
    message.ShowMessage(GetParam().first);
    // The three layers are separate text objects, so each is checked for the same words; one left
    // out would show an old banner beneath the new one.
    for (TextEffect* layer : {message.mainText, message.sabText1, message.sabText2}) {
        EXPECT_TRUE(layer->gameObject().activeSelf());
        EXPECT_EQ(layer->gameObject().GetComponent<Text>()->str(), GetParam().second);
    }
    table.StepSeconds(6.0f);
    EXPECT_FALSE(message.mainText->gameObject().activeSelf());
}

using M = ChanceMessage::MessageType;
INSTANTIATE_TEST_SUITE_P(Types, Banner,
                         ::testing::Values(std::pair{M::ClunChance, "CLUN\nCHANCE"}, std::pair{M::OrvelChance, "ORVEL\nCHANCE"},
                                           std::pair{M::SJPChance, "SUPER\nJACKPOT\nCHANCE"},
                                           std::pair{M::TreasureChance, "TREASURE\nCHANCE"},
                                           std::pair{M::RushChance, "RUSH\nCHANCE"}));

}  // namespace
}  // namespace medal

namespace medal {
namespace {

TEST(TicketRestart, ARedeemedTicketCutShortByTheEndOfTheAppDoesNotComeBack) {
    testing::SaveFolder folder;
    {
        testing::TableFixture table(folder.path());
        // Both tickets must be queued before the director looks, so that SJPC is redeemed first
        // and JPC is the one left.
        table.main().eventFlag = true;
        table.Get<DirectJPChance>().AddJackpotChance(Ticket::SJPC);
        table.Get<DirectJPChance>().AddJackpotChance(Ticket::JPC);
        table.main().eventFlag = false;
        // The list shrinks when a ticket is redeemed, not when its chance ends, so a size of 1
        // catches the moment between the two.
        ASSERT_TRUE(table.StepUntil([&] { return table.pusherData().directJPC_List.size() == 1; }, 5.0f));
        table.save().AllSave();  // the app goes away in the middle of the hand-over
    }
    testing::TableFixture table(folder.path());
    // The 0 is the JPC ticket. The redeemed SJPC was already out of the list when it was saved, so
    // it is spent even though its chance never finished.
    EXPECT_EQ(table.pusherData().directJPC_List, std::vector<int>{0});
    EXPECT_LE(table.Get<DirectJPChance>().iconList.size(), 1u);
    ASSERT_TRUE(table.StepUntil([&] { return table.main().tally.jpcStarted == 1; }, 10.0f));
    // Checked after the JPC has started: a returning super jackpot ticket would have been ahead of
    // it in the queue and started first.
    EXPECT_EQ(table.main().tally.sjpStarted, 0);
}

}  // namespace
}  // namespace medal
