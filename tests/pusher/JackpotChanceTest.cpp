/*
 * Drives the jackpot chance from a direct ticket to its outcome and checks what each pocket pays,
 * what is saved and what a restart brings back. A test usually opens a chance, hands the ball to a
 * chosen pocket by calling BallIn instead of waiting for it to roll there, then steps frames or
 * seconds until the table is free. The bingo and Orvel fixtures build on the same base and first
 * go through the pocket that leads to their follow-up. Restart tests depend on order: state
 * reaches the next table only if it was saved before the old one is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "TableFixture.h"
#include "ads/AdManager.h"
#include "core/DaylyEvent.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/DirectJPChance.h"
#include "pusher/jackpot/BingoChance.h"
#include "pusher/jackpot/BingoLine.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/jackpot/JPValues.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/jackpot/JackpotLayout.h"
#include "pusher/jackpot/OrvelChance.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Ticket = DirectJPChance::JPC_Type;

// A table whose jackpot chance has started from a direct ticket: the ball is on the ring.
class JackpotTable : public ::testing::Test {
protected:
    SaveFolder folder;
    // Optional, so that Restart can destroy the table and build another on the same folder. The
    // folder is declared before it and the pointer below after it, because each initialiser uses
    // the member above.
    std::optional<TableFixture> table{std::in_place, folder.path()};
    JPCMain* jpc = &table->Get<JPCMain>();

    void Restart() {
        // The old table must be gone before the next one opens the same folder. References into
        // it, such as one kept from pusher() or PocketOf(), are dead from here on, so tests fetch
        // them again.
        table.reset();  // the app ends here: nothing is saved on the way out
        table.emplace(folder.path());
        // The old pointer led into the destroyed table.
        jpc = &table->Get<JPCMain>();
    }
    // Starts from a hopper that owes nothing and waits until the ball is active, up to 20 s of
    // game time. It returns void because gtest's ASSERT macros need that; a failure there leaves
    // this function, not the test that called it.
    void OpenChance() {
        table->pusherData().medalPayout = 0;
        table->Get<DirectJPChance>().AddJackpotChance(Ticket::JPC);
        ASSERT_TRUE(table->StepUntil([&] { return jpc->ballBody->gameObject().activeSelf(); }, 20.0f));
    }
    // Returns the first pocket with these odds in list order, so repeated calls give the same
    // pocket as long as the odds stay unchanged. Without a match it returns pocket 0.
    JPCTrigger& PocketOf(JPCOdds odds) {
        for (JPCTrigger* p : jpc->jpcTriggers) {
            if (p->odds == odds) return *p;
        }
        return *jpc->jpcTriggers[0];
    }
    GameObject& Ball() { return jpc->ballBody->gameObject(); }
    bool TableFree() { return !table->main().eventFlag && !table->main().lotteryFlag; }
    PusherData& pusher() { return table->pusherData(); }
};

TEST_F(JackpotTable, TheBallOnTheTurningRingEndsInAPocketAndTheTableComesBack) {
    OpenChance();
    EXPECT_TRUE(jpc->lotteryFlag);
    EXPECT_EQ(table->Get<CameraController>().currentPosType, CameraController::CameraPositionType::JPChance);
    const TableTally& tally = table->main().tally;
    // Sums the tally over the possible outcomes, so the test can wait for one to be booked without
    // knowing which pocket the rolling ball will find.
    auto outcomes = [&] {
        long long n = 0;
        for (const long long k : tally.jpcOutcomes) n += k;
        return n;
    };
    ASSERT_TRUE(table->StepUntil([&] { return outcomes() == 1; }, 60.0f)) << "the ball found no pocket";
    EXPECT_EQ(tally.jpcFromTicket, 1);
    // A follow-up chance, a jackpot and its payout all end; the table is the player's again.
    ASSERT_TRUE(table->StepUntil([&] { return TableFree() && !pusher().jpFlag; }, 400.0f));
    EXPECT_FALSE(Ball().activeSelf());
    EXPECT_TRUE(table->Get<CameraController>().atTable());
}

// ---- Each pocket of the plain chance ---------------------------------------------------------

struct PocketCase {
    JPCOdds odds;
    int medals;        // added to what the hopper owes
    int goldAfter;     // the gold pool once the chance is over, from 2000
    bool jackpot;
    LotteryType next;  // what the ring means a few seconds after the hit
};

class JackpotPocket : public JackpotTable, public ::testing::WithParamInterface<PocketCase> {};

// The pools are set after the chance has opened, so the expected values start from known numbers.
// A plain medal pocket takes gold from 2000 to 2050, a gold jackpot restarts it at 1500, and a
// silver jackpot leaves it at 2000.
TEST_P(JackpotPocket, EachPocketStartsItsOutcome) {
    const PocketCase& c = GetParam();
    OpenChance();
    pusher().goldJP = 2000;
    pusher().silverJP = 1200;
    const int owed = pusher().medalPayout;
    PocketOf(c.odds).BallIn(Ball());
    table->StepSeconds(4.0f);
    EXPECT_EQ(jpc->lotteryType, c.next);
    EXPECT_EQ(pusher().jpFlag, c.jackpot);
    // For the bingo and Orvel rows the medals and goldAfter columns are therefore not compared.
    if (c.next != LotteryType::JPC) return;  // the follow-ups have their own tests
    ASSERT_TRUE(table->StepUntil([&] { return TableFree(); }, 40.0f));
    // The hopper moves medals from owed to paid while the test waits, so only the sum is stable:
    // of 100 medals won, 30 may be paid and 70 still owed. A jackpot's value is held in jpPayout
    // and adds nothing here.
    EXPECT_EQ(pusher().medalPayout + table->main().ledger.medalsPaid, owed + c.medals);
    EXPECT_EQ(pusher().goldJP, c.goldAfter);
}

INSTANTIATE_TEST_SUITE_P(Pockets, JackpotPocket,
                         ::testing::Values(PocketCase{JPCOdds::_100, 100, 2050, false, LotteryType::JPC},
                                           PocketCase{JPCOdds::_200, 200, 2050, false, LotteryType::JPC},
                                           PocketCase{JPCOdds::GoldJP, 0, 1500, true, LotteryType::JPC},
                                           PocketCase{JPCOdds::SilverJP, 0, 2000, true, LotteryType::JPC},
                                           PocketCase{JPCOdds::Bingo, 0, 2000, false, LotteryType::Bingo},
                                           PocketCase{JPCOdds::Orvel, 0, 2000, false, LotteryType::Orvel1}));

TEST_F(JackpotTable, AJackpotPocketPaysThePoolAndRestartsItFromTheOption) {
    OpenChance();
    table->save().optionData.silverJP_InitValue = 1300;
    pusher().silverJP = 5000;
    table->save().mydata.silverJP_Count = 99999;
    PocketOf(JPCOdds::SilverJP).BallIn(Ball());
    table->StepFrames(1);
    // The 5000 leave the pool and become both the jackpot's value and the amount still to pour,
    // while the pool restarts from the option's 1300. The record of the highest win follows, but
    // the counter is already at its limit.
    EXPECT_EQ(pusher().silverJP, 1300);
    EXPECT_EQ(pusher().getJPType, JPType::Silver);
    EXPECT_EQ(pusher().getJPValue, 5000);
    EXPECT_EQ(pusher().jpPayout, 5000);
    EXPECT_EQ(table->save().mydata.silverJP_Max, 5000);
    EXPECT_EQ(table->save().mydata.silverJP_Count, 99999);  // the record stops at 99,999
}

// A chance that never asks whether the ring still runs lets a second pocket reached in the same
// shot start a second outcome, a second payout and a second end.
TEST_F(JackpotTable, ASecondPocketInTheSameShotStartsNothing) {
    OpenChance();
    // The number of ad requests stands in for the number of times the chance ended: exactly one
    // more is expected below.
    const int requests = AdManager::I()->interstitialRequests;
    pusher().goldJP = 3000;
    PocketOf(JPCOdds::GoldJP).BallIn(Ball());
    // Had either of these two counted, it would show: the first as 200 medals in medalPayout, the
    // second as a silver jackpot in silverJP_Count and in getJPType.
    PocketOf(JPCOdds::_200).BallIn(Ball());
    PocketOf(JPCOdds::SilverJP).BallIn(Ball());
    table->StepFrames(1);
    EXPECT_EQ(pusher().getJPType, JPType::Gold);
    EXPECT_EQ(pusher().jpPayout, 3000);
    EXPECT_EQ(table->save().mydata.silverJP_Count, 0);
    ASSERT_TRUE(table->StepUntil([&] { return TableFree(); }, 40.0f));
    EXPECT_EQ(AdManager::I()->interstitialRequests, requests + 1);
    EXPECT_EQ(pusher().medalPayout, 0);
    EXPECT_EQ(table->main().tally.jackpotsWon[static_cast<std::size_t>(JPType::Gold)], 1);
}

TEST_F(JackpotTable, AnotherColliderDisablesThePocketItTouchesWithoutAPrize) {
    OpenChance();
    GameObject& medal = table->PlaceMedal(kJPCLayout.centre + Vec3(0.0f, 0.5f, 0.0f)).gameObject();
    JPCTrigger& pocket = PocketOf(JPCOdds::_200);
    // BallIn takes whatever object touched the pocket. Something other than the ball switches the
    // pocket off, and from then on the real ball gets nothing there either.
    pocket.BallIn(medal);
    EXPECT_FALSE(pocket.pocketEnabled());
    pocket.BallIn(Ball());
    EXPECT_TRUE(jpc->acceptsBall()) << "a disabled pocket took the ball";
    EXPECT_TRUE(jpc->lotteryFlag);
    // Until the chance resets the pockets.
    jpc->ResetAllPockets();
    pocket.BallIn(Ball());
    EXPECT_FALSE(jpc->lotteryFlag);
}

TEST_F(JackpotTable, AChanceWithoutAJackpotFeedsTheGoldPoolUpToItsCap) {
    // Each end without a jackpot adds 50: 100 becomes 150, 9960 would become 10010 and is held at
    // 9999, and a full pool stays as it is.
    for (const auto& [before, after] : {std::pair{100, 150}, std::pair{9960, 9999}, std::pair{9999, 9999}}) {
        pusher().goldJP = before;
        // EndChance is started here without a chance before it, so the flag it clears at its end
        // has to be set by hand; otherwise the wait below would have nothing to wait for.
        table->main().eventFlag = true;
        jpc->StartRoutine(jpc->EndChance(false));
        ASSERT_TRUE(table->StepUntil([&] { return !table->main().eventFlag; }, 10.0f));
        EXPECT_EQ(pusher().goldJP, after) << "from " << before;
    }
}

TEST_F(JackpotTable, TuesdaysCloseCubesStayUntilABingoOrOrvelChanceBegins) {
    // The weekday has to be set before the chance opens, since the cubes are expected to be up as
    // soon as the ball is on the ring.
    DaylyEvent::I()->week = Week::Tuesday;
    OpenChance();
    for (GameObject* cube : jpc->closeCubeObjects) EXPECT_TRUE(cube->activeSelf());
    PocketOf(JPCOdds::Bingo).BallIn(Ball());
    table->StepSeconds(4.0f);
    for (GameObject* cube : jpc->closeCubeObjects) EXPECT_FALSE(cube->activeSelf());
}

class GoldShine : public JackpotTable, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// No frame is stepped between the hit and the checks, so both achievements must be granted inside
// BallIn itself. The limit is inclusive: 5000 shines, 4999 does not.
TEST_P(GoldShine, AGoldJackpotOfFiveThousandShinesAndOneBelowDoesNot) {
    const auto [pool, shines] = GetParam();
    OpenChance();
    pusher().goldJP = pool;
    PocketOf(JPCOdds::GoldJP).BallIn(Ball());
    EXPECT_TRUE(AchievementManager::I()->Has(Achievement::ゴールドジャックポット));
    EXPECT_EQ(AchievementManager::I()->Has(Achievement::黄金の輝き), shines);
}

INSTANTIATE_TEST_SUITE_P(Pools, GoldShine, ::testing::Values(std::pair{4999, false}, std::pair{5000, true}));

TEST_F(JackpotTable, ABallThatLeavesTheTableIsServedAgainFromTheStart) {
    OpenChance();
    // Far below the ring, where no pocket can be reached. After the two steps the ball may already
    // have started to move again, hence a distance under 0.05 instead of an exact match.
    jpc->ballBody->transform().SetPosition(kJPCLayout.centre + Vec3(0.0f, -150.0f, 0.0f));
    table->StepPhysics(2);
    EXPECT_LT(glm::length(jpc->ballBody->transform().position() - jpc->startPos), 0.05f);
    EXPECT_TRUE(jpc->acceptsBall());
}

TEST_F(JackpotTable, ABallLyingWhereNoPocketTakesItIsServedAgainAfterFifteenSeconds) {
    OpenChance();
    // Every pocket already touched by something else: the ball can only come to rest unpaid.
    GameObject& medal = table->PlaceMedal(kJPCLayout.centre + Vec3(0.0f, 0.5f, 0.0f)).gameObject();
    for (JPCTrigger* pocket : jpc->jpcTriggers) pocket->BallIn(medal);
    // The wait allows two seconds beyond the fifteen. The chance itself must go on: the ring still
    // runs and still takes a ball afterwards.
    ASSERT_TRUE(table->StepUntil([&] { return jpc->rescue->stuckRescues == 1; }, 17.0f));
    EXPECT_TRUE(jpc->acceptsBall());
    EXPECT_TRUE(jpc->lotteryFlag);
}

// ---- Commit before save, and the restart ---------------------------------------------------------

// Recording the pending jackpot 3 s after the pool is reset loses both the jackpot and the pool
// when the app ends in between.
TEST_F(JackpotTable, AJackpotDecidedJustBeforeTheAppEndsIsPaidAtTheNextStart) {
    OpenChance();
    pusher().goldJP = 4200;
    PocketOf(JPCOdds::GoldJP).BallIn(Ball());
    // The test does not save by itself, so whatever Restart finds was written by the game within
    // these two frames. Pool and pending jackpot must be in the same state: 4200 still to be paid,
    // the pool back at 1500, and the win counted once, not again at the restart.
    table->StepFrames(2);
    Restart();
    EXPECT_TRUE(pusher().jpFlag);
    EXPECT_EQ(pusher().getJPValue, 4200);
    EXPECT_EQ(pusher().goldJP, 1500);
    EXPECT_EQ(table->save().mydata.goldJP_Count, 1);
    const Jackpot& jackpot = table->Get<Jackpot>();
    EXPECT_TRUE(jackpot.paying());
}

TEST_F(JackpotTable, ARestartMidPourPoursOnlyTheRest) {
    pusher().getJPType = JPType::Silver;
    // An odd total, so that pouring in pairs leaves a single medal for the end. Stopping at 150 or
    // less could, for example, leave 149 after 152 poured, and the two parts must again make 301.
    pusher().getJPValue = pusher().jpPayout = 301;
    pusher().jpFlag = true;
    table->save().AllSave();
    Restart();
    ASSERT_TRUE(table->StepUntil([&] { return pusher().jpPayout <= 150; }, 30.0f));
    // Copied by value, because the tally is destroyed with the table. The new table counts from
    // zero, which is why its own tally is later compared with the rest alone.
    const long long firstRun = table->main().tally.jpPoured;
    EXPECT_EQ(firstRun + pusher().jpPayout, 301);
    table->save().AllSave();
    Restart();
    const int rest = pusher().jpPayout;
    EXPECT_EQ(rest + firstRun, 301);
    ASSERT_TRUE(table->StepUntil([&] { return !pusher().jpFlag; }, 60.0f));
    EXPECT_EQ(table->main().tally.jpPoured, rest);
    EXPECT_EQ(pusher().jpPayout, 0);
    EXPECT_EQ(table->main().tally.jpPendingAtStart, rest);
}

struct MusicCase {
    int value;
    BGM_Code music;
};

class PayoutMusic : public JackpotTable, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(PayoutMusic, TheValueChoosesTheTrack) {
    pusher().getJPType = JPType::Gold;
    pusher().getJPValue = GetParam().value;
    // Far below either value in the table of cases, so the track can only follow from getJPValue
    // and not from the medals left to pour.
    pusher().jpPayout = 40;
    pusher().jpFlag = true;
    table->save().AllSave();
    Restart();
    table->StepSeconds(14.5f);  // the hopper's intro
    EXPECT_TRUE(SoundManager::I()->BGM_CodeCheck(GetParam().music));
}

INSTANTIATE_TEST_SUITE_P(Values, PayoutMusic,
                         ::testing::Values(MusicCase{4999, BGM_Code::JP払い出し1}, MusicCase{5000, BGM_Code::JP払い出し2}));

// The interval is kept on the game clock, not rounded up to whole frames: at 30 frames a second
// a 0.05 s interval still pours two medals every 0.05 s.
TEST_F(JackpotTable, TheDefaultIntervalPoursFortyMedalsASecond) {
    // 3000 medals last 75 s at forty a second, so the pour cannot run dry during the ten seconds
    // measured.
    pusher().getJPType = JPType::Gold;
    pusher().getJPValue = pusher().jpPayout = 3000;
    pusher().jpFlag = true;
    table->save().AllSave();
    Restart();
    ASSERT_TRUE(table->StepUntil([&] { return table->main().tally.jpPoured > 0; }, 16.0f));
    // Counting from the first pour keeps the hopper's intro out of the measurement.
    const long long first = table->main().tally.jpPoured;
    table->StepSeconds(10.0f);
    // Ten seconds at forty a second make 400, with room for three pairs either way. Rounded up to
    // two whole frames, the interval would be 0.067 s and give only about 300.
    EXPECT_NEAR(static_cast<double>(table->main().tally.jpPoured - first), 400.0, 6.0);
}

class Hunter : public JackpotTable, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Gold, silver, super and premium jackpots count; the counters already hold the one being paid.
TEST_P(Hunter, TheTenthJackpotEarnsTheHunter) {
    const auto [jackpots, earned] = GetParam();
    MyData& data = table->save().mydata;
    // The split adds up to the wanted total: 9 gives 4 gold, 4 silver and 1 super; 10 gives 5
    // gold, 4 silver and 1 super.
    data.goldJP_Count = jackpots / 2;
    data.silverJP_Count = jackpots - jackpots / 2 - 1;
    data.superJP_Count = 1;
    pusher().getJPType = JPType::Bingo;  // the bingo jackpot has no counter of its own
    pusher().getJPValue = pusher().jpPayout = 10;
    pusher().jpFlag = true;
    table->save().AllSave();
    Restart();
    // Checked before a single frame is stepped, so the achievement must come from the start of the
    // table with a pending jackpot.
    EXPECT_EQ(AchievementManager::I()->Has(Achievement::JPハンター), earned);
}

INSTANTIATE_TEST_SUITE_P(Counts, Hunter, ::testing::Values(std::pair{9, false}, std::pair{10, true}));

TEST_F(JackpotTable, APendingJackpotWithNothingLeftRunsItsEndAndClearsTheFlag) {
    pusher().getJPType = JPType::Gold;
    pusher().getJPValue = 2000;
    // The app may have ended after the last medal but before the flag was cleared. Without an end
    // for this state the flag would stay set after each start.
    pusher().jpPayout = 0;
    pusher().jpFlag = true;
    table->save().AllSave();
    Restart();
    ASSERT_TRUE(table->StepUntil([&] { return !pusher().jpFlag; }, 60.0f));
    EXPECT_EQ(table->main().tally.jpPoured, 0);
}

TEST_F(JackpotTable, TheRotatingDisplayShowsThePremiumOptionNotTheLastChancesTotal) {
    JPValues& values = table->Get<JPValues>();
    table->save().optionData.premiumJP_InitValue = 1700;
    // Deliberately different from the option above, so the display shows which of the two it
    // reads: 1700, not 23000.
    pusher().premiumJP = 23000;
    pusher().silverJP = 1234;
    const Text& value = *values.valueText->gameObject().GetComponent<Text>();
    ASSERT_TRUE(table->StepUntil([&] { return values.no == 1; }, 5.0f));
    EXPECT_EQ(values.jpText->str(), "SILVER\nJACKPOT");
    EXPECT_EQ(value.str(), "1234");
    // This wait is longer because the display passes through number 2 on its way from silver, 1,
    // to premium, 3.
    ASSERT_TRUE(table->StepUntil([&] { return values.no == 3; }, 8.0f));
    EXPECT_EQ(values.jpText->str(), "PREMIUM\nJACKPOT");
    EXPECT_EQ(value.str(), "1700");
    ASSERT_TRUE(table->StepUntil([&] { return values.no == 0; }, 5.0f));
    EXPECT_EQ(values.jpText->str(), "GOLD\nJACKPOT");
}

TEST_F(JackpotTable, TicketsKeepTheirOrderAcrossARestart) {
    table->main().eventFlag = true;  // hold the table: nothing is redeemed yet
    DirectJPChance& direct = table->Get<DirectJPChance>();
    direct.AddJackpotChance(Ticket::SJPC);
    direct.AddJackpotChance(Ticket::JPC);
    direct.AddJackpotChance(Ticket::PMJPC);
    table->save().AllSave();
    Restart();
    // Tickets are saved as the numbers of their types in the order they were added: SJPC is 1, JPC
    // is 0 and PMJPC is 2.
    EXPECT_EQ(pusher().directJPC_List, (std::vector<int>{1, 0, 2}));
    pusher().medalPayout = 0;
    pusher().superJP = 0;  // the super jackpot chance goes first; an empty pool keeps any pour short
    ASSERT_TRUE(table->StepUntil([&] { return table->main().tally.sjpFromTicket == 1; }, 30.0f));
    // The plain chance must not have begun while the super ticket is being redeemed. It gets its
    // turn once that has run its course, and each redeemed ticket leaves the list, so {2} remains.
    EXPECT_EQ(table->main().tally.jpcStarted, 0);
    ASSERT_TRUE(table->StepUntil([&] { return table->main().tally.jpcStarted == 1; }, 600.0f));
    EXPECT_EQ(pusher().directJPC_List, (std::vector<int>{2}));
}

// ---- Bingo ---------------------------------------------------------------------------------

TEST(BingoRules, ReachAndLinesFollowTheBoard) {
    std::array<bool, 20> squares{};
    squares[10] = true;
    // The square asked about must itself be open in the board passed in. With 10 alone, asking for
    // 9 gives false; once both are open, row 3 is complete and either square gives true. Square 0
    // lies on no completed line.
    EXPECT_FALSE(BingoChance::ReachCheck(9, squares));
    squares[9] = true;
    EXPECT_TRUE(BingoChance::ReachCheck(9, squares));   // row 3 has two squares
    EXPECT_TRUE(BingoChance::ReachCheck(10, squares));
    EXPECT_FALSE(BingoChance::ReachCheck(0, squares));
}

class BingoTable : public JackpotTable {
protected:
    BingoChance& bingo() { return *jpc->bingoChance; }
    // The chance is at the bingo ball: the ring shows the numbers.
    void OpenBingo() {
        OpenChance();
        PocketOf(JPCOdds::Bingo).BallIn(Ball());
        // After the hit the ring refuses balls, so its accepting one again marks the point where
        // the bingo ball can be played.
        ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 15.0f));
    }
    // During bingo the index of a pocket in the list is also its square number, counted from 0.
    JPCTrigger& Square(int no) { return *jpc->jpcTriggers[static_cast<std::size_t>(no)]; }
    // Owed and already paid together, a sum that stays the same while the hopper pays out.
    int Owed() { return pusher().medalPayout + static_cast<int>(table->main().ledger.medalsPaid); }
};

TEST_F(BingoTable, ReachMarksShowTheSquaresThatWouldCompleteALine) {
    // The squares are opened before the chance begins, so that the marks are worked out from this
    // board.
    pusher().squaresFlag[10] = true;  // square 9 completes row 3
    pusher().squaresFlag[0] = pusher().squaresFlag[1] = pusher().squaresFlag[2] = true;  // and 3 row 1
    OpenBingo();
    for (int no = 0; no < BingoChance::SQUARES; ++no) {
        const bool marked = bingo().reachTexts[static_cast<std::size_t>(no)]->gameObject().activeSelf();
        EXPECT_EQ(marked, no == 9 || no == 3) << "square " << no;
    }
    // Labels count from 1 while squares count from 0.
    EXPECT_EQ(Square(4).oddsText->str(), "5");
}

TEST_F(BingoTable, TheSquareOpenedLightsUpWithAFlashWhereItStands) {
    OpenBingo();
    Square(4).BallIn(Ball());
    const Image& flash = *bingo().pressEffect;
    ASSERT_TRUE(table->StepUntil([&] { return flash.gameObject().activeSelf(); }, 10.0f));
    EXPECT_EQ(flash.transform().localPosition, bingo().iconImages[4]->transform().localPosition);
    EXPECT_EQ(bingo().iconImages[4]->sprite.texture, bingo().iconSprites[1].texture) << "the square is lit";
    EXPECT_TRUE(table->StepUntil([&] { return !flash.gameObject().activeSelf(); }, 2.0f)) << "the flash passes";
}

struct BingoCase {
    std::vector<int> open;  // squares open before the ball
    int ball;
    int medals;
    bool jackpot;
    int lines;
};

class BingoOutcome : public BingoTable, public ::testing::WithParamInterface<BingoCase> {};

TEST_P(BingoOutcome, TheSquareDrawnPaysByTheLinesItCompletes) {
    const BingoCase& c = GetParam();
    for (const int s : c.open) pusher().squaresFlag[static_cast<std::size_t>(s)] = true;
    OpenBingo();
    const int owed = Owed();
    Square(c.ball).BallIn(Ball());
    table->StepFrames(1);
    // Decided and saved at once, with the board.
    EXPECT_EQ(pusher().jpFlag, c.jackpot);
    // Equals the growth of Owed() since the ball fell. If nothing was owed, the square pays 200
    // and the hopper has handed out 2, this is 198 - (0 - 2) = 200.
    EXPECT_EQ(pusher().medalPayout - (owed - static_cast<int>(table->main().ledger.medalsPaid)), c.medals);
    EXPECT_EQ(table->main().tally.bingoLines, c.lines);
    ASSERT_TRUE(table->StepUntil([&] { return TableFree(); }, 60.0f));
    if (c.jackpot) {
        EXPECT_EQ(pusher().getJPValue, 5000);
    }
}

// The prize depends on how many lines the one square completes: none pays 200, or 100 if the
// square was open already; one pays 500, two pay 1500, and three give the jackpot in place of
// medals.
INSTANTIATE_TEST_SUITE_P(
    Board, BingoOutcome,
    ::testing::Values(BingoCase{{}, 4, 200, false, 0},                         // a new square
                      BingoCase{{4}, 4, 100, false, 0},                        // already open
                      BingoCase{{10}, 9, 500, false, 1},                       // row 3
                      BingoCase{{0, 1, 3, 7, 10, 14, 18}, 2, 1500, false, 2},  // row 1 and column 4
                      BingoCase{{4, 6, 7, 8, 1, 9, 12, 17, 0, 14, 19}, 5, 0, true, 3}));  // row 2, column 2, diagonal

TEST_F(BingoTable, ALineIsClearedBeforeTheBoardIsSavedAndThePrizeIsKeptAcrossARestart) {
    pusher().squaresFlag[10] = true;
    OpenBingo();
    const int owed = pusher().medalPayout;
    Square(9).BallIn(Ball());
    table->StepFrames(1);
    Restart();
    // Both squares of row 3 must come back closed. A board saved before the clearing would return
    // with the line still complete although its prize is already booked.
    EXPECT_FALSE(pusher().squaresFlag[9]);
    EXPECT_FALSE(pusher().squaresFlag[10]);
    EXPECT_GE(pusher().medalPayout, owed + 500 - 2);  // the hopper may have paid a pair already
}

TEST(BingoBoard, ALineThatNamesFewerThanFourSquaresIsRefused) {
    SaveFolder folder;
    TableFixture table(folder.path());
    BingoChance& bingo = table.Get<BingoChance>();
    EXPECT_NO_THROW(BingoChance::CheckLines(bingo.bingoLines));
    bingo.bingoLines[2]->lineNo = {9, 10};
    EXPECT_THROW(BingoChance::CheckLines(bingo.bingoLines), std::invalid_argument);
    // Four entries this time, but squares run from 0 to 19, so 20 is outside the board.
    bingo.bingoLines[2]->lineNo = {9, 10, 9, 20};
    EXPECT_THROW(BingoChance::CheckLines(bingo.bingoLines), std::invalid_argument);
}

// ---- Orvel ---------------------------------------------------------------------------------

class OrvelTable : public JackpotTable {
protected:
    void OpenOrvel() {
        OpenChance();
        PocketOf(JPCOdds::Orvel).BallIn(Ball());
        ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 15.0f));
        ASSERT_EQ(jpc->orvelChance->levelText->str(), "LEVEL 1");
    }
    // The level is an index: 0 means LEVEL 1. skip passes over that many matches, and since &&
    // tests the odds first, it is counted down only on a match; with 1 the second fitting pocket
    // is returned.
    JPCTrigger& WithPrize(int level, OrvelOdds odds, int skip = 0) {
        for (JPCTrigger* p : jpc->jpcTriggers) {
            if (p->orvelOdds[static_cast<std::size_t>(level)] == odds && skip-- == 0) return *p;
        }
        ADD_FAILURE() << "no such pocket";
        return *jpc->jpcTriggers[0];
    }
};

// Letting the ball's later pockets count while Next relabels the ring would pay a prize under
// the old label and could run Next twice.
TEST_F(OrvelTable, NextRaisesTheLevelOnceAndIgnoresPocketsUntilTheBallIsShotAgain) {
    OpenOrvel();
    WithPrize(0, OrvelOdds::Next).BallIn(Ball());
    EXPECT_TRUE(jpc->lotteryFlag) << "Next stops neither the ring nor the music";
    // Both pockets still carry their level 1 labels. If they counted, the first would raise the
    // level to 3 and the second would add 200 medals.
    WithPrize(0, OrvelOdds::Next, 1).BallIn(Ball());
    WithPrize(0, OrvelOdds::_200).BallIn(Ball());
    table->StepFrames(1);
    EXPECT_EQ(jpc->lotteryType, LotteryType::Orvel2);
    EXPECT_EQ(pusher().medalPayout, 0);
    ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 10.0f));
    EXPECT_EQ(jpc->lotteryType, LotteryType::Orvel2);
    EXPECT_EQ(jpc->orvelChance->levelText->str(), "LEVEL 2") << "the display names the level the labels are for";
    WithPrize(1, OrvelOdds::Next).BallIn(Ball());
    ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 10.0f));
    EXPECT_EQ(jpc->lotteryType, LotteryType::Orvel3);
    // Next on the last level gives another shot at the same level instead of raising it.
    WithPrize(2, OrvelOdds::Next).BallIn(Ball());
    ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 10.0f));
    EXPECT_EQ(jpc->lotteryType, LotteryType::Orvel3) << "level 3 is the last";
    EXPECT_EQ(jpc->orvelChance->levelText->str(), "LEVEL 3");
    EXPECT_EQ(WithPrize(2, OrvelOdds::JP).oddsText->str(), "ORVEL\nJP");
}

// Each shot follows the ball before it after the same waits: dropped from the one start, the
// balls ended in the same few pockets. Every shot of a follow-up drops from a fresh place on the
// same circle of the bowl.
TEST_F(OrvelTable, EveryShotDropsFromAFreshPlaceRoundTheBowl) {
    OpenOrvel();
    const Vec3 centre = jpc->ringBody->transform().position();
    // Drops the height and keeps x and z relative to the ring's centre, so the y of the result is
    // the table's z.
    const auto flat = [&](const Vec3& p) { return Vec2(p.x - centre.x, p.z - centre.z); };
    const float radius = glm::length(flat(jpc->startPos));
    std::vector<float> angles;
    const auto record = [&] {
        const Vec2 at = flat(Ball().transform().position());
        EXPECT_NEAR(glm::length(at), radius, 0.05f) << "dropped over the bowl's slope, as from the start";
        angles.push_back(std::atan2(at.y, at.x));
    };
    record();
    for (int shot = 0; shot < 4; ++shot) {
        // Four Next hits with prize levels 0, 1, 2 and 2, since the level stops rising at the
        // third. With the first drop that gives five angles to compare.
        WithPrize(std::min(shot, 2), OrvelOdds::Next).BallIn(Ball());
        ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 10.0f));
        record();
    }
    for (std::size_t i = 0; i < angles.size(); ++i) {
        for (std::size_t j = i + 1; j < angles.size(); ++j) {
            // The remainder wraps the difference round the circle. Angles 3.1 and -3.1 are 6.2
            // apart as numbers but only about 0.08 on the bowl.
            const float apart = std::fabs(std::remainder(angles[i] - angles[j], 6.2831855f));
            EXPECT_GT(apart, 0.01f) << "shots " << i << " and " << j << " dropped from the same place";
        }
    }
}

TEST_F(OrvelTable, AMedalPocketEndsTheChanceAndFeedsTheGoldPool) {
    pusher().goldJP = 1000;
    OpenOrvel();
    WithPrize(0, OrvelOdds::_200).BallIn(Ball());
    ASSERT_TRUE(table->StepUntil([&] { return TableFree(); }, 30.0f));
    EXPECT_EQ(pusher().medalPayout + table->main().ledger.medalsPaid, 200);
    // A follow-up that ends in medals feeds the pool by the same 50 as a plain pocket does.
    EXPECT_EQ(pusher().goldJP, 1050);
}

TEST_F(OrvelTable, TheOrvelJackpotIsAlwaysFiveThousandWithoutARecord) {
    OpenOrvel();
    WithPrize(0, OrvelOdds::Next).BallIn(Ball());
    ASSERT_TRUE(table->StepUntil([&] { return jpc->acceptsBall(); }, 10.0f));
    WithPrize(1, OrvelOdds::JP).BallIn(Ball());
    table->StepFrames(1);
    EXPECT_TRUE(pusher().jpFlag);
    EXPECT_EQ(pusher().getJPType, JPType::Orvel);
    EXPECT_EQ(pusher().getJPValue, 5000);
    // An Orvel jackpot must not be booked as a gold or silver one.
    EXPECT_EQ(table->save().mydata.goldJP_Count + table->save().mydata.silverJP_Count, 0);
}

TEST(OrvelLevels, ALevelWithNothingButNextIsRefused) {
    SaveFolder folder;
    TableFixture table(folder.path());
    JPCMain& jpc = table.Get<JPCMain>();
    EXPECT_NO_THROW(OrvelChance::CheckLevels(jpc.jpcTriggers));
    // Turning one level entirely into Next is enough for a refusal; the other levels keep their
    // prizes. The check before it shows that the table's own labels pass.
    for (JPCTrigger* p : jpc.jpcTriggers) p->orvelOdds[1] = OrvelOdds::Next;
    EXPECT_THROW(OrvelChance::CheckLevels(jpc.jpcTriggers), std::invalid_argument);
}

}  // namespace
}  // namespace medal
