/*
 * Checks the video slot at two levels: VS_UI's bet and win helpers are called directly with tables
 * of values, while the scene is booted through SlotSceneFixture and driven by pressing named
 * buttons and stepping frames. A scene test writes the save files it needs, calls Load, then reads
 * VS_Main, the wallet, the tally and the visible objects. VS_Main's gameFlag marks a running game,
 * and most waits watch it. The random stream is shared, so seeded tests set it before Load and
 * depend on the order of the draws that follow. The last test replays the scene's games on
 * SlotSimulator and compares the wins.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/FadeManager.h"
#include "core/SceneType.h"
#include "ads/RewardedVideo.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "online/RankingUploader.h"
#include "videoslot/GameSlotRandom.h"
#include "videoslot/SlotSimulator.h"
#include "videoslot/SlotTables.h"
#include "videoslot/VideoSlotLayout.h"
#include "videoslot/VS_AutoPlay.h"
#include "videoslot/VS_Information.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VS_RewardAd.h"
#include "videoslot/VS_UI.h"
#include "SlotSceneFixture.h"
#include "support/ScriptedVideo.h"

namespace medal {
namespace {

using testing::ScriptedVideo;
// One press of a bet button. The step is signed: its sign picks BetUp or BetDown in the test, and
// BetDown receives the negative step as it is.
struct BetCase {
    int from;
    int step;
    int expected;
};

class BetButtons : public ::testing::TestWithParam<BetCase> {};

TEST_P(BetButtons, StepToTheEndThenWrap) {
    const BetCase& c = GetParam();
    EXPECT_EQ(c.step > 0 ? VS_UI::BetUp(c.from, c.step) : VS_UI::BetDown(c.from, c.step), c.expected);
}

// A step that would pass an end stops on it first, and the next press wraps: 495 + 10 gives 500,
// then 500 + 10 gives 1. Downwards, 5 - 10 gives 1, and the same press from 1 gives 500.
INSTANTIATE_TEST_SUITE_P(Steps, BetButtons,
                         ::testing::Values(BetCase{495, 10, 500}, BetCase{500, 10, 1}, BetCase{500, 1, 1},
                                           BetCase{250, 1, 251}, BetCase{5, -10, 1}, BetCase{1, -10, 500},
                                           BetCase{1, -1, 500}, BetCase{2, -1, 1}, BetCase{300, -10, 290}));

struct ClampCase {
    int saved;
    int played;
};

class SavedBet : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SavedBet, IsClampedIntoOneToFiveHundred) { EXPECT_EQ(VS_UI::ClampBetLV(GetParam().saved), GetParam().played); }

// Each limit is tried on its own value and just outside it (1 and 0, 500 and 501). The huge level
// still fits an int, so it reaches the clamp as a plain oversized value.
INSTANTIATE_TEST_SUITE_P(Levels, SavedBet,
                         ::testing::Values(ClampCase{0, 1}, ClampCase{-7, 1}, ClampCase{1, 1}, ClampCase{37, 37},
                                           ClampCase{500, 500}, ClampCase{501, 500}, ClampCase{2000000000, 500}));

TEST(WinScreens, SoundsCountUpsAndTheAwardStrip) {
    // Stakes of 20 at level 1: 1 stake, 2, 4 and 5 stakes.
    EXPECT_EQ(VS_UI::WinSoundLevel(20, 1), 0);
    EXPECT_EQ(VS_UI::WinSoundLevel(40, 1), 1);
    EXPECT_EQ(VS_UI::WinSoundLevel(80, 1), 1);
    EXPECT_EQ(VS_UI::WinSoundLevel(100, 1), 2);
    // The length of the count-up follows the win in stakes, not in medals: 35 * 20 * 3 = 2100
    // medals at level 3, where a stake is 60, are 35 stakes and give 15 seconds.
    EXPECT_EQ(VS_UI::BigWinSeconds(15 * 20, 1), 10.0f);
    EXPECT_EQ(VS_UI::BigWinSeconds(35 * 20 * 3, 3), 15.0f);
    EXPECT_EQ(VS_UI::BigWinSeconds(50 * 20, 1), 20.0f);
    // Cherry as the extra wild with eight pictures: the strip starts at picture 3 and the
    // cherry, five pictures on, ends in the middle.
    EXPECT_EQ(VS_UI::StripStartIndex(8, Index(SymbolType::cherry)), 3);
    // The same five-picture offset applies without wrapping here: 2 + 5 = 7, whereas the cherry's
    // 3 + 5 = 8 comes round to 0 on a strip of eight.
    EXPECT_EQ(VS_UI::StripStartIndex(8, Index(SymbolType::diamond)), 2);
}

TEST(VideoSlotScene, ANegativeSavedBetPlaysAtLevelOneAndTakesTwentyMedals) {
    test::SlotSceneFixture slot;
    slot.WriteFile("videoslotdata.json", R"({"betLV":-3,"loadFlag":true})");
    slot.Load();
    ASSERT_EQ(slot.main().betLV, 1);
    // Taken after Load, so the test does not depend on how many medals a fresh save holds. Just
    // the change counts: a stake worked out from the raw level, 20 * -3, would add 60 medals
    // instead of taking 20.
    const int before = slot.save().wallet.Balance();
    ASSERT_TRUE(slot.Press("GameStartButton"));
    ASSERT_TRUE(slot.main().gameFlag);
    EXPECT_EQ(slot.save().wallet.Balance(), before - 20);
    EXPECT_EQ(slot.save().videoSlotData.betLV, 1);
}

TEST(VideoSlotScene, AutoPlayStopsWhenTheWalletCannotPayTheNextStake) {
    test::SlotSceneFixture slot;
    // 80 medals cover four stakes at level 1, so auto play gets through its ten games only if wins
    // refill the wallet on the way.
    slot.WriteFile("mydata.json", R"({"haveMedal":80,"loadFlag":true})");
    slot.Load();
    VS_Main& main = slot.main();
    ASSERT_EQ(slot.save().wallet.Balance(), 80);
    ASSERT_TRUE(slot.Press("AutoPlayButton"));
    slot.StepFrames(3);
    ASSERT_TRUE(slot.Press("AutoPlay10Button"));
    EXPECT_TRUE(slot.Active("AutoPlayAnchor"));
    EXPECT_EQ(main.vs_AutoPlay->autoPlayCount, 9) << "the first game shows nine more to come";
    ASSERT_TRUE(slot.StepUntil([&] { return !main.gameFlag && !slot.Active("GetFreeSpins") && !slot.Active("EndFreeSpins"); },
                               900.0f));
    const long long games = main.tally.games;
    const int balance = slot.save().wallet.Balance();
    // Holds however the games turn out, since each game costs 20 and its wins come back: four
    // games without a win leave 80 - 80 + 0 = 0.
    EXPECT_EQ(balance, 80 - 20 * games + main.tally.winTotal);
    // After all ten games the balance may be anything. An earlier stop is right only when fewer
    // than 20 medals are left.
    if (games < 10) {
        EXPECT_LT(balance, 20) << "auto play ended early with medals for another game";
    }
    EXPECT_FALSE(main.vs_AutoPlay->isAutoPlay);
    EXPECT_FALSE(slot.Active("AutoPlayAnchor"));
    EXPECT_TRUE(slot.Active("BetControll"));
    EXPECT_EQ(slot.save().wallet.Unaccounted(), 0);
}

TEST(VideoSlotScene, AManualGameLowersTheAutoPlayCountAndAutoPlaySetsItAgain) {
    test::SlotSceneFixture slot;
    slot.Load();
    VS_Main& main = slot.main();
    ASSERT_TRUE(slot.Press("GameStartButton"));
    // A manual start takes one off the count as well, which leaves it at -1 with no auto play
    // chosen.
    EXPECT_EQ(main.vs_AutoPlay->autoPlayCount, -1);
    ASSERT_TRUE(slot.StepUntil([&] { return !main.gameFlag; }, 300.0f));
    if (slot.Active("GetFreeSpins")) GTEST_SKIP() << "this seed's first game won free spins";
    ASSERT_TRUE(slot.Press("AutoPlayButton"));
    slot.StepFrames(3);
    ASSERT_TRUE(slot.Press("AutoPlay10Button"));
    // Shows that the button sets the count and does not add to what was left: -1 + 10, less the
    // game just started, would be 8.
    EXPECT_EQ(main.vs_AutoPlay->autoPlayCount, 9);
    Text* remaining = UiTestDriver::Find("AutoPlayAnchor/AutoPlayCountText")->GetComponent<Text>();
    EXPECT_EQ(remaining->str(), "オートプレイ中\n残り9回");
}

TEST(VideoSlotScene, ThePayTableAtLevelThree) {
    test::SlotSceneFixture slot;
    slot.WriteFile("videoslotdata.json", R"({"betLV":3,"loadFlag":true})");
    slot.Load();
    ASSERT_TRUE(slot.Press("InformationButton"));
    slot.StepFrames(6);
    // The texts form one flat list with three values for each symbol, so cherry's begin at 0 and
    // wild's at 8 * 3 = 24.
    const auto& texts = slot.main().gameObject().GetComponent<VS_Information>()->oddsValueTexts;
    const std::vector<std::string> cherry{texts[0]->str(), texts[1]->str(), texts[2]->str()};
    const std::vector<std::string> wild{texts[24]->str(), texts[25]->str(), texts[26]->str()};
    EXPECT_EQ(cherry, (std::vector<std::string>{"9", "30", "60"}));
    EXPECT_EQ(wild, (std::vector<std::string>{"90", "600", "6000"}));
    EXPECT_TRUE(slot.Press("InformationWindow/CloseButton"));
    slot.StepFrames(6);
    EXPECT_FALSE(slot.Active("InformationWindow"));
}

// Puts a scripted video in place of the app's, so a test decides when and how the video ends. The
// video is declared before the slot and therefore destroyed after it, which keeps it alive for as
// long as the scene that uses it.
struct RewardFixture : ::testing::Test {
    ScriptedVideo video;
    RewardedVideo* appVideo = nullptr;
    test::SlotSceneFixture slot;

    void SetUp() override {
        // The swap has to happen in this hook: the app's own video can be read once the managers
        // exist, and the scene must find the scripted one when it starts.
        slot.beforeScene = [this] {
            appVideo = RewardedVideo::Current();
            RewardedVideo::SetCurrent(&video);
        };
        slot.Load();
        // The scene keeps the video it met while loading, as the later check on video.shows relies
        // on. Putting the app's video back means the global pointer does not outlive this
        // fixture's member.
        RewardedVideo::SetCurrent(appVideo);
    }
    // Opens the offer and presses its show button; the video is then playing.
    void StartVideo() {
        ASSERT_TRUE(slot.Active("RewardAdButton"));
        ASSERT_TRUE(slot.Press("RewardAdButton"));
        slot.StepFrames(6);
        ASSERT_TRUE(slot.Press("RewardWindow/WindowImage/ShowButton"));
        ASSERT_EQ(video.shows.size(), 1u);
    }
};

TEST_F(RewardFixture, TheRewardComesOnlyWhenTheVideoWasFinished) {
    StartVideo();
    EXPECT_EQ(VS_RewardAd::RewardCount(), 0) << "nothing is granted before the video has been watched";
    slot.StepFrames(10);
    EXPECT_FALSE(slot.Active("RewardAdButton")) << "the offer stays hidden while the video plays";
    video.Finish(ShowResult::Finished);
    EXPECT_EQ(VS_RewardAd::RewardCount(), 30);
    EXPECT_TRUE(slot.Active("RewardCountText"));
    EXPECT_FALSE(slot.Active("RewardFilter"));
    // One game later (free spins and all) one rewarded game is gone.
    ASSERT_TRUE(slot.Press("GameStartButton"));
    ASSERT_TRUE(slot.StepUntil([&] { return !slot.main().gameFlag && !slot.Active("GetFreeSpins"); }, 300.0f));
    EXPECT_EQ(VS_RewardAd::RewardCount(), 29);
    EXPECT_EQ(slot.main().gameObject().scene().Find("VideoSlotCanvas/Background/RewardCountText")->GetComponent<Text>()->str(),
              "スキャッター\n出現率UP!\nあと29ゲーム");
}

// RewardFixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RewardRefused : public RewardFixture, public ::testing::WithParamInterface<ShowResult> {};

TEST_P(RewardRefused, GrantsNothingAndLeavesTheScreenUsable) {
    StartVideo();
    video.Finish(GetParam());
    EXPECT_EQ(VS_RewardAd::RewardCount(), 0);
    EXPECT_FALSE(slot.Active("RewardCountText"));
    EXPECT_FALSE(slot.Active("RewardFilter"));
    slot.StepFrames(2);
    EXPECT_TRUE(slot.Active("RewardAdButton")) << "a video ready again brings the offer back";
    EXPECT_TRUE(slot.Press("GameStartButton")) << "the start button is not covered";
    EXPECT_TRUE(slot.main().gameFlag);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardRefused, ::testing::Values(ShowResult::Failed, ShowResult::Skipped));

}  // namespace
}  // namespace medal

namespace medal {
namespace {

struct UploadCase {
    int stakes;
    bool uploads;
};

class UploadThreshold : public ::testing::TestWithParam<UploadCase> {};

TEST_P(UploadThreshold, AGameOfThirtyStakesWithANameGoesToTheRanking) {
    test::SlotSceneFixture slot;
    slot.WriteFile("mydata.json", R"({"userName":"tester","loadFlag":true})");
    slot.Load();
    VS_Main& main = slot.main();
    // GameEnd is run on its own, without spinning the reels, so the win can be set exactly. The
    // flag has to be raised by hand, or the last check would pass for 29 stakes without GameEnd
    // having cleared anything.
    main.gameFlag = true;
    main.totalWin = GetParam().stakes * SlotTables::Stake(main.betLV);
    main.StartRoutine(main.GameEnd(false));
    slot.StepFrames(45);
    EXPECT_EQ(main.rankingUploader->uploadFlg, GetParam().uploads);
    EXPECT_EQ(main.gameFlag, GetParam().uploads) << "the game ends only once the upload window has closed";
}

// The two sides of the threshold. On a fresh save at level 1 they are 29 * 20 = 580 medals, where
// the game just ends, and 30 * 20 = 600, where the upload holds it open.
INSTANTIATE_TEST_SUITE_P(Stakes, UploadThreshold, ::testing::Values(UploadCase{29, false}, UploadCase{30, true}));

}  // namespace
}  // namespace medal

namespace medal {
namespace {

// With this seed the scene's second game ends on three or more scatters.
constexpr std::uint64_t kFreeSpinSeed = 46;

class FreeSpinRound : public ::testing::TestWithParam<DaylyEvent::Week> {};

TEST_P(FreeSpinRound, AwardPlayAndEndPayTheWholeGameOnce) {
    test::SlotSceneFixture slot(GetParam());
    // The seed fits one exact sequence of draws. One draw more or less before the second game
    // ends, even while loading, moves the free spins to another game, and a new seed has to be
    // found.
    Random::Seed(kFreeSpinSeed);
    slot.Load();
    VS_Main& main = slot.main();
    const int start = slot.save().wallet.Balance();
    const int interstitials = AdManager::I()->interstitialRequests;
    long long firstGameWin = 0;
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(slot.StepUntil([&] { return !main.gameFlag; }, 120.0f));
        // Overwritten on each pass with the total before that game: 0 on the first, the first
        // game's win on the second. After the loop it therefore holds the first game alone, for
        // the record check at the end.
        firstGameWin = main.tally.winTotal;
        ASSERT_TRUE(slot.Press("GameStartButton"));
        ASSERT_TRUE(slot.StepUntil([&] { return !main.gameFlag || slot.Active("StartFreeSpinsButton"); }, 120.0f));
    }
    ASSERT_TRUE(slot.Active("StartFreeSpinsButton"));
    const int scatters = main.engine().CountScatters();
    ASSERT_GE(scatters, 3);
    const bool friday = GetParam() == DaylyEvent::Week::Friday;
    // Three scatters give 2 * 3 - 1 = 5 spins and four give 7; Friday adds 5, making 10 and 12.
    EXPECT_EQ(main.freeSpinLeft, 2 * scatters - 1 + (friday ? 5 : 0));
    EXPECT_NE(main.wildSymbol(), SymbolType::none);
    EXPECT_EQ(slot.save().mydata.freeSpinCount, 1);
    // While the award waits, the rows outside the view must be clear both in the rules' grid and
    // in the scene's symbol pointers, so the two cannot drift apart unnoticed.
    for (int y = SlotTables::VIEW_ROWS; y < SlotTables::ROWS; ++y) {
        for (int x = 0; x < SlotTables::COLUMNS; ++x) {
            EXPECT_TRUE(main.engine().at(x, y).empty());
            EXPECT_EQ(main.reelSymbols[y][x], nullptr);
        }
    }
    // Both values are copied now because the round changes them: the spins count down to 0 and the
    // total win grows.
    const int awarded = main.freeSpinLeft;
    const int baseWin = main.totalWin;

    ASSERT_TRUE(slot.Press("StartFreeSpinsButton"));
    EXPECT_TRUE(main.freeSpinFlag);
    ASSERT_TRUE(slot.StepUntil([&] { return slot.Active("EndFreeSpinsButton"); }, 900.0f));
    EXPECT_EQ(main.freeSpinLeft, 0);
    // The first game brought no free spins, so the tally covers this round alone: the awarded
    // spins were played, no more and no fewer.
    EXPECT_EQ(main.tally.freeSpins, awarded);
    EXPECT_EQ(main.totalWin, baseWin + main.freeSpinWinValue);
    EXPECT_EQ(UiTestDriver::Find("EndFreeSpins/WinValue/WinValueText")->GetComponent<Text>()->str(),
              std::to_string(main.freeSpinWinValue));
    EXPECT_TRUE(main.gameFlag) << "the game runs until the end screen is closed";

    ASSERT_TRUE(slot.Press("EndFreeSpinsButton"));
    ASSERT_TRUE(slot.StepUntil([&] { return !main.gameFlag; }, 30.0f));
    EXPECT_FALSE(main.freeSpinFlag);
    EXPECT_EQ(main.wildSymbol(), SymbolType::none);
    // Two stakes of 20 were paid and the free spins cost nothing. A free-spin win paid out both at
    // the end screen and at the end of the game would push the balance above this sum.
    EXPECT_EQ(slot.save().wallet.Balance(), start - 40 + main.tally.winTotal);
    EXPECT_EQ(AdManager::I()->interstitialRequests, interstitials + 1);
    EXPECT_TRUE(slot.Active("BetControll"));
    const MyData& records = slot.save().mydata;
    // The record is the better of the two games, and the second counts with its base win and free
    // spins together. totalWin can still be read here because ending the game does not clear it.
    EXPECT_EQ(records.videoSlotTotalMax, std::max<long long>(firstGameWin, main.totalWin));
    EXPECT_GT(records.videoSlotSingleMax, 0);
    EXPECT_LE(records.videoSlotSingleMax, records.videoSlotTotalMax);
}

INSTANTIATE_TEST_SUITE_P(Days, FreeSpinRound,
                         ::testing::Values(DaylyEvent::Week::Wednesday, DaylyEvent::Week::Friday));

}  // namespace
}  // namespace medal

namespace medal {
namespace {

TEST(VideoSlotScene, LeftThroughTheMenuBannerOnlyBetweenGamesAndEnteredFromTheTitle) {
    test::SlotSceneFixture slot;
    slot.Load();
    ASSERT_TRUE(slot.Press("GameStartButton"));
    ASSERT_TRUE(slot.PressWhenReady("Banner/MenuButton"));
    slot.StepFrames(10);
    EXPECT_FALSE(test::SlotSceneFixture::Interactable("MenuWindow/TitleButton")) << "a running game keeps the way shut";
    ASSERT_TRUE(slot.Press("MenuWindow/CloseButton"));
    ASSERT_TRUE(slot.StepUntil([&] { return !slot.main().gameFlag && !slot.Active("GetFreeSpins"); }, 300.0f));

    ASSERT_TRUE(slot.PressWhenReady("Banner/MenuButton"));
    ASSERT_TRUE(slot.PressWhenReady("MenuWindow/TitleButton"));
    // The active scene alone is not enough: the fade must be over too before the title's buttons
    // are pressed.
    ASSERT_TRUE(slot.StepUntil([] { return FadeManager::I()->activeScene == SceneType::Title && !FadeManager::I()->fadeFlag; }));
    // The daily window may or may not appear, so it gets five seconds and its absence is no
    // failure.
    if (slot.StepUntil([] { return test::SlotSceneFixture::Interactable("DaylyEventWindow/CloseButton"); }, 5.0f)) {
        ASSERT_TRUE(slot.Press("DaylyEventWindow/CloseButton"));
    }
    ASSERT_TRUE(slot.PressWhenReady("VideoSlotButton"));
    EXPECT_TRUE(slot.StepUntil([] { return FadeManager::I()->activeScene == SceneType::VideoSlot && !FadeManager::I()->fadeFlag; }));
}

}  // namespace
}  // namespace medal

namespace medal {
namespace {

TEST(VideoSlotScene, ClosingTheWindowDuringAGamePaysTheWinSoFarAndSavesIt) {
    test::SlotSceneFixture slot;
    slot.Load();
    VS_Main& main = slot.main();
    const int start = slot.save().wallet.Balance();
    ASSERT_TRUE(slot.Press("GameStartButton"));
    slot.StepFrames(20);
    ASSERT_TRUE(main.gameFlag);
    main.totalWin += 140;  // as a line won before the window closes
    // Copied before quitting, so the expected payout does not depend on what the shutdown does to
    // totalWin. With no win before the added 140, the balance ends at start - 20 + 140.
    const int won = main.totalWin;
    slot.Quit();
    EXPECT_EQ(slot.save().wallet.Balance(), start - 20 + won);
    EXPECT_EQ(slot.save().wallet.Unaccounted(), 0);
    // Read from disk, since a correct balance in memory does not show that the payout came before
    // the save.
    std::ifstream saved(slot.folder() / "mydata.json");
    const nlohmann::json stored = nlohmann::json::parse(saved);
    EXPECT_EQ(stored.at("haveMedal").get<int>(), start - 20 + won);
}

}  // namespace
}  // namespace medal

namespace medal {
namespace {

// The return the pay lines were chosen for is measured on the pure rules; this shows that the
// scene, tweens and screens and all, plays exactly the games the rules play on the same draws.
TEST(VideoSlotScene, PlaysTheSameGamesAsThePureRulesOnTheSameDraws) {
    constexpr int kGames = 40;
    constexpr std::uint64_t kSeed = 6;  // its first games bring a free-spin round
    test::SlotSceneFixture slot;
    Random::Seed(kSeed);
    slot.Load();
    VS_Main& main = slot.main();
    std::vector<long long> sceneWins;
    while (static_cast<int>(sceneWins.size()) < kGames) {
        const long long before = main.tally.winTotal;
        ASSERT_TRUE(slot.Press("GameStartButton"));
        // The condition also acts: it presses the free-spin buttons whenever they show, because a
        // round waits for them and gameFlag stays set until the end screen is closed.
        ASSERT_TRUE(slot.StepUntil([&] {
            if (slot.Active("StartFreeSpinsButton")) slot.Press("StartFreeSpinsButton");
            if (slot.Active("EndFreeSpinsButton")) slot.Press("EndFreeSpinsButton");
            return !main.gameFlag;
        }, 900.0f));
        sceneWins.push_back(main.tally.winTotal - before);
    }
    // Without a free-spin round among the games, the comparison would pass without touching those
    // rules.
    ASSERT_GT(main.tally.freeSpinAwards, 0);

    // Starts the same stream again for the rules, which is possible only once the scene has
    // finished drawing. Any draw the scene made from it for loading or effects would shift the
    // later games and break the match.
    Random::Seed(kSeed);
    GameSlotRandom draws;
    SlotSimulator rules(draws, kPayLines);
    std::vector<long long> ruleWins;
    // The default setup has to match the scene's state: a fresh save at level 1, the fixture's
    // Wednesday and no rewarded games.
    for (int g = 0; g < kGames; ++g) ruleWins.push_back(rules.PlayGame({}));
    // Compared game by game, so a difference shows where the two first part; equal totals could
    // hide two errors that cancel out.
    EXPECT_EQ(sceneWins, ruleWins);
    EXPECT_EQ(main.tally.cascades, rules.tally().cascades);
    EXPECT_EQ(main.tally.freeSpins, rules.tally().freeSpins);
    EXPECT_EQ(main.tally.lineHits, rules.tally().lineHits);
}

}  // namespace
}  // namespace medal
