/*
 * Plays the strike game in a loaded scene and checks it from outside: a test loads the scene
 * through StrikeSceneFixture, starts a game, then presses buttons, calls StrikeMain or StrikeUI
 * directly, or steps frames until a condition holds. Results are read back from StrikeMain's
 * counters and tally, the save data, the wallet and the texts on screen. Wins are counted in
 * StrikeMain for bet level 1, and the level multiplies them when they are shown or paid. Tests
 * that need a still board set the ball stock to zero after the start, since starting a game fills
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "StrikeSceneFixture.h"
#include "ads/AdManager.h"
#include "ads/RewardedVideo.h"
#include "core/ChanceMessage.h"
#include "online/RankingUploader.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeClunTrigger.h"
#include "strike/StrikeGameRewardAd.h"
#include "strike/StrikeLayout.h"
#include "strike/StrikeMain.h"
#include "strike/StrikeUI.h"
#include "support/ScriptedVideo.h"

namespace medal {
namespace {

using testing::ScriptedVideo;
using test::StrikeSceneFixture;

// A game that runs with no ball on the board and none to come, so that only the test moves it.
struct QuietGame : ::testing::Test {
    StrikeSceneFixture strike;
    void SetUp() override {
        strike.Load();
        strike.StartGame();
        // Must come after StartGame, which sets the stock, and before any frames are stepped: the
        // first ball leaves only after a short wait, so an empty stock at this point means none is
        // launched.
        strike.main().stockBallCount = 0;
    }
    StrikeMain& main() { return strike.main(); }
    // Ends the game at once and waits for the bet controls.
    void EndGame() {
        // GameEnd is a coroutine, so starting it runs only its first part; the payout and the
        // return of the bet controls need the frames stepped below.
        main().StartRoutine(main().GameEnd());
        // A failed ASSERT leaves only this helper, not the calling test, and it requires the
        // helper to return void.
        ASSERT_TRUE(strike.StepUntil([&] { return !main().ending(); }, 10.0f));
    }
};

// Presses to make from the starting level 1, ups before downs, and the level they should land on.
// Levels are not evenly spaced: three ups give 10, fourteen give 200.
struct BetCase {
    int ups;
    int downs;
    int level;
};

class BetButtons : public ::testing::TestWithParam<BetCase> {};

TEST_P(BetButtons, StepThroughTheNineteenLevelsAndWrap) {
    StrikeSceneFixture strike;
    strike.Load();
    for (int i = 0; i < GetParam().ups; ++i) strike.ui().BetUpButtonPush();
    for (int i = 0; i < GetParam().downs; ++i) strike.ui().BetDownButtonPush();
    EXPECT_EQ(strike.main().betLV, GetParam().level);
    // A level stands for 50 medals of stake, so level 10 reads 500 and level 1000 reads 50000.
    EXPECT_EQ(strike.ui().selectBetText->str(), "BET\n" + std::to_string(GetParam().level * 50));
}

// With nineteen levels, 18 ups reach the last one, 1000, and the 19th wraps to 1. One down from 1
// wraps the other way to 1000, and four downs end on 400, one step above the 200 that 14 ups
// reach.
INSTANTIATE_TEST_SUITE_P(Levels, BetButtons,
                         ::testing::Values(BetCase{0, 1, 1000}, BetCase{18, 0, 1000}, BetCase{19, 0, 1}, BetCase{3, 0, 10},
                                           BetCase{0, 4, 400}, BetCase{14, 0, 200}));

TEST(StrikeScene, TheSavedBetLevelIsTheOneShownAndAStartedGameStoresIt) {
    StrikeSceneFixture strike;
    // The hook runs during Load, before the scene's objects read the save. Setting the level after
    // Load would leave the board showing the one it had already read.
    strike.beforeScene = [&] { strike.save().strikeData.betLV = 4; };
    strike.Load();
    EXPECT_EQ(strike.main().betLV, 4);
    EXPECT_EQ(strike.ui().selectBetText->str(), "BET\n200");
    strike.ui().BetUpButtonPush();
    // Read after the level change, so the difference is the stake alone: level 4 steps up to 10,
    // and 10 times 50 is 500.
    const int before = strike.save().wallet.Balance();
    strike.StartGame();
    EXPECT_EQ(strike.save().wallet.Balance(), before - 500);
    EXPECT_EQ(strike.save().strikeData.betLV, 10);
    EXPECT_EQ(strike.main().totalWin, 0);
}

TEST(StrikeScene, AWalletThatCannotPayTheStakeOnlyShowsTheMessage) {
    StrikeSceneFixture strike;
    strike.Load();
    // One medal short of the lowest stake, 50 at level 1, so this also pins the boundary of the
    // check.
    strike.save().wallet.SetBalance(WalletReason::TopUp, 49);
    // The press itself succeeds because the button is live; it is the start that is refused, with
    // the balance untouched and the bet controls still up.
    ASSERT_TRUE(strike.Press("StartButton"));
    strike.StepFrames(3);
    EXPECT_TRUE(strike.Active("NotMedalText"));
    EXPECT_FALSE(strike.main().gameFlag);
    EXPECT_TRUE(strike.Active("BetControll"));
    EXPECT_EQ(strike.save().wallet.Balance(), 49);
}

TEST(StrikeScene, TheHelpButtonOpensTheRulesAndTheirCloseButtonGivesTheBoardBack) {
    StrikeSceneFixture strike;
    strike.Load();
    ASSERT_TRUE(strike.Press("HelpButton"));
    // Gives the window time to open before its close button is used; the same wait after closing
    // lets it leave the board.
    strike.StepFrames(60);
    EXPECT_TRUE(strike.Active("SubGameHelp/MainWindow"));
    EXPECT_FALSE(strike.Press("StartButton")) << "the open window covers the board's controls";
    ASSERT_TRUE(strike.Press("SubGameHelp/MainWindow/CloseButton"));
    strike.StepFrames(60);
    EXPECT_TRUE(strike.Press("StartButton"));
    // A successful press only shows that nothing covers the button, so the game's own flag is
    // awaited as well.
    EXPECT_TRUE(strike.StepUntil([&strike] { return strike.main().gameFlag; }, 2.0f));
}

// The measured stretches account for every hit and every ball's end of the games played.
TEST(StrikeScene, TheStretchesOfWholeGamesAccountForEveryHitAndEveryBall) {
    StrikeSceneFixture strike;
    strike.Load();
    StrikeMain& m = strike.main();
    // The tally keeps adding up over the games, so the sums below cover all three together, and
    // the wait compares the game count with game + 1 rather than 1.
    for (int game = 0; game < 3; ++game) {
        strike.StartGame();
        ASSERT_TRUE(strike.StepUntil([&m, game] { return m.tally.games == game + 1; }, 900.0f));
        strike.StepFrames(3);
    }
    const StrikeTally& t = m.tally;
    long long hits = 0, outs = 0, timedOut = 0, cups = 0, openings = 0;
    // A stretch is a piece of one ball's roll with a single end, so each end reason can be counted
    // apart and matched with its own tally counter. A hit lost between two stretches, or counted
    // in both, would show up in the sum of hits.
    for (const StrikeSegment& s : t.segments) {
        hits += s.hits;
        outs += s.end == StrikeSegment::End::Out ? 1 : 0;
        timedOut += s.end == StrikeSegment::End::TimedOut ? 1 : 0;
        cups += s.end == StrikeSegment::End::RedCup || s.end == StrikeSegment::End::BlueCup ? 1 : 0;
        openings += s.end == StrikeSegment::End::RouteOpened ? 1 : 0;
        // Leaves three kinds of stretch: shut from the launcher, open from the launcher, and open
        // with the ball already rolling. The return model's boards are built from these same
        // three.
        EXPECT_TRUE(s.routeOpen || s.fromLaunch) << "a stretch under a shut route starts at the launcher";
    }
    // Guards the comparisons that follow: without a single hit, the two hit counts would agree as
    // zero and prove nothing.
    EXPECT_GT(t.bumperHits, 0);
    EXPECT_EQ(hits, t.bumperHits);
    EXPECT_EQ(outs, t.ballsOut);
    EXPECT_EQ(timedOut, t.ballsTimedOut);
    EXPECT_EQ(cups, t.clunEntries[0] + t.clunEntries[1]);
    EXPECT_EQ(openings, t.bonusRoutes);
}

// Win-ups applied to the bumper, and the odds each third hit should then pay.
struct OddsCase {
    int winUps;
    int odds;
};

class BumperOdds : public QuietGame, public ::testing::WithParamInterface<OddsCase> {};

// With five win-ups the odds are 243, so the total stays 0 for two hits, becomes 243 at the third,
// and 486 at the sixth and seventh. Checking after each hit catches a payment that comes early or
// twice.
TEST_P(BumperOdds, TripleWithEachWinUpAndStopAt999AndPayOnEveryThirdHit) {
    for (int i = 0; i < GetParam().winUps; ++i) main().BumperOddsUP();
    EXPECT_EQ(main().bumperOdds, GetParam().odds);
    for (int hit = 1; hit <= 7; ++hit) {
        main().BumperHitCountUP();
        EXPECT_EQ(main().totalWin, (hit / 3) * GetParam().odds) << "after hit " << hit;
    }
}

// Six win-ups give 3 to the sixth power, 729. A seventh would give 2187 and is held at 999, where
// further ones leave it.
INSTANTIATE_TEST_SUITE_P(WinUps, BumperOdds,
                         ::testing::Values(OddsCase{0, 1}, OddsCase{1, 3}, OddsCase{5, 243}, OddsCase{6, 729},
                                           OddsCase{7, 999}, OddsCase{9, 999}));

TEST_F(QuietGame, TheThirtiethHitOpensTheBonusRouteOnceAndLaterHitsRaiseTheBlueBonus) {
    // One hit short of the thirty that open the route, so the counter text must show one remaining
    // and both the flag and the first block must still be in their closed state.
    for (int i = 0; i < 29; ++i) main().BumperHitCountUP();
    // The blocks and the text are looked at after two frames, leaving the scene time to follow the
    // count.
    strike.StepFrames(2);
    EXPECT_FALSE(main().bonusOpened);
    EXPECT_TRUE(main().bonusBlockObjects[0]->activeSelf());
    EXPECT_EQ(strike.ui().blockCountTextEffect->gameObject().GetComponent<Text>()->str(), "1回");
    main().BumperHitCountUP();
    strike.StepFrames(2);
    EXPECT_TRUE(main().bonusOpened);
    EXPECT_FALSE(main().bonusBlockObjects[0]->activeSelf());
    EXPECT_FALSE(main().bonusBlockObjects[1]->activeSelf());
    EXPECT_EQ(main().blueBonus, StrikeMain::BLUE_BONUS_START);
    for (int i = 0; i < 6; ++i) main().BumperHitCountUP();
    strike.StepFrames(2);
    EXPECT_EQ(main().tally.bonusRoutes, 1) << "the route opens once a game";
    EXPECT_EQ(main().blueBonus, StrikeMain::BLUE_BONUS_START + 6);
    // The opening does not restart the count for paying: 36 hits at odds 1 pay 36 / 3 = 12.
    EXPECT_EQ(main().totalWin, 12) << "hits 3, 6 ... 36 pay one each";
    // Set by hand close to the ceiling, as reaching it by hits would take thousands of calls; the
    // two hits then have to stop at the maximum.
    main().blueBonus = 2999;
    main().BumperHitCountUP();
    main().BumperHitCountUP();
    EXPECT_EQ(main().blueBonus, StrikeMain::BLUE_BONUS_MAX);
}

TEST_F(QuietGame, ABumperHitWhileTheGameEndsPaysNothing) {
    main().StartRoutine(main().GameEnd());
    strike.StepFrames(1);
    // Six hits would pay twice in a running game, so a total of 0 shows they were ignored, and the
    // hit count confirms they were not merely left unpaid.
    for (int i = 0; i < 6; ++i) main().BumperHitCountUP();
    EXPECT_EQ(main().totalWin, 0);
    EXPECT_EQ(main().bumperHitCount, 0);
}

// The outcome of a pocket that is not a bonus, and the red bonus's growth after it.
struct OutcomeCase {
    ClunOdds odds;
    int win;
    int stock;
    int bumperOdds;
};

class ClunOutcome : public QuietGame, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ClunOutcome, AppliesItsEffectAndRaisesTheRedBonus) {
    // No frame is stepped afterwards: the coroutine applies the outcome before its first wait, and
    // only the animation is spread over later frames. Moving the effect behind a wait would break
    // the checks below.
    strike.ui().StartRoutine(strike.ui().ClunWinAnimation(GetParam().odds));
    EXPECT_EQ(main().totalWin, GetParam().win);
    EXPECT_EQ(main().stockBallCount, GetParam().stock);
    EXPECT_EQ(main().bumperOdds, GetParam().bumperOdds);
    EXPECT_EQ(main().redBonus, StrikeMain::RED_BONUS_START + StrikeMain::RED_BONUS_STEP);
}

// The expected wins are what the code pays, not the numbers in the names: WIN25 pays 10 and WIN50
// pays 25. BlockRecover changes neither the win, the stock nor the odds, yet still raises the red
// bonus.
INSTANTIATE_TEST_SUITE_P(Pockets, ClunOutcome,
                         ::testing::Values(OutcomeCase{ClunOdds::WIN25, 10, 0, 1}, OutcomeCase{ClunOdds::WIN50, 25, 0, 1},
                                           OutcomeCase{ClunOdds::BallPlus, 0, 1, 1}, OutcomeCase{ClunOdds::BlockWinUP, 0, 0, 3},
                                           OutcomeCase{ClunOdds::BlockRecover, 0, 0, 1}));

TEST_F(QuietGame, TheRedBonusGrowsByFiftyPerOutcomeUpToFiveThousandAndABonusPaysItTimesTheBet) {
    StrikeUI& ui = strike.ui();
    for (int i = 0; i < 10; ++i) ui.StartRoutine(ui.ClunWinAnimation(ClunOdds::BlockRecover));
    // The start value is 250, and ten outcomes of 50 each bring it to 750.
    EXPECT_EQ(main().redBonus, 750);
    main().redBonus = 4980;
    // 4980 plus 50 would be 5030, so the growth is cut off at the maximum.
    ui.StartRoutine(ui.ClunWinAnimation(ClunOdds::BallPlus));
    EXPECT_EQ(main().redBonus, StrikeMain::RED_BONUS_MAX);

    main().redBonus = 300;
    main().betLV = 4;
    ui.StartRoutine(ui.BonusWinAnimation(ClunOdds::RedBonus));
    // The win is stored without the bet: 300 here, while both texts further down show 300 times
    // level 4, which is 1200.
    EXPECT_EQ(main().totalWin, 300);
    EXPECT_EQ(main().redBonus, 300) << "a bonus does not raise the bonus";
    strike.StepFrames(40);
    EXPECT_EQ(ui.bonusWinValueTextEffect->gameObject().GetComponent<Text>()->str(), "1200\n<size=75%>WIN</size>");
    EXPECT_EQ(ui.totalWinValueTextEffect->gameObject().GetComponent<Text>()->str(), "1200");
}

TEST_F(QuietGame, TheMaxWinEndsTheGameAtOnceAndPaysTwentyFiveThousandTimesTheBet) {
    // Puts a live ball on the otherwise empty board, so that the count of zero below proves the
    // balls were removed.
    strike.AddBall(main().ballBody->transform().position());
    main().AddWin(24990);
    // 24990 plus 100 passes the ceiling, so the excess 90 is dropped. This call also starts the
    // end of the game by itself; the test never starts GameEnd.
    main().AddWin(100);
    EXPECT_EQ(main().totalWin, StrikeMain::MAX_WIN);
    strike.StepFrames(2);
    EXPECT_FALSE(main().gameFlag);
    EXPECT_EQ(main().liveBallCount(), 0) << "every ball goes at once";
    ASSERT_TRUE(strike.StepUntil([] { return StrikeSceneFixture::Active("MaxWinText"); }, 3.0f));
    // Taken while the max win text is up and the payout is still to come. At level 1 the wallet
    // then grows by exactly MAX_WIN.
    const int before = strike.save().wallet.Balance();
    ASSERT_TRUE(strike.StepUntil([&] { return !main().ending() && strike.Active("BetControll"); }, 20.0f));
    EXPECT_EQ(strike.save().wallet.Balance(), before + StrikeMain::MAX_WIN);
    EXPECT_EQ(strike.save().mydata.strikeGameMax, StrikeMain::MAX_WIN);
    EXPECT_EQ(main().tally.maxWins, 1);
}

TEST(StrikeScene, AMaxWinDuringTheLaunchWaitLaunchesNoBallIntoTheNextGame) {
    StrikeSceneFixture strike;
    strike.Load();
    strike.StartGame();
    StrikeMain& main = strike.main();
    ASSERT_EQ(main.tally.ballsLaunched, 0);
    main.AddWin(StrikeMain::MAX_WIN);  // within the first second, before the first ball leaves
    // Runs well past the moment the first ball would have left, so a launch routine still waiting
    // from the ended game would show up in the counts below.
    ASSERT_TRUE(strike.StepUntil([&] { return !main.gameFlag && !main.ending() && strike.Active("BetControll"); }, 25.0f));
    EXPECT_EQ(main.tally.ballsLaunched, 0);
    EXPECT_EQ(main.stockBallCount, 0);
    EXPECT_EQ(main.liveBallCount(), 0);
}

TEST(StrikeScene, AGameStartClearsEveryBallLeftOnTheBoardAndARestartBeginsAfresh) {
    StrikeSceneFixture strike;
    strike.Load();
    StrikeMain& main = strike.main();
    GameObject& stale = strike.AddBall(main.ballBody->transform().position());
    // Watches the ball without keeping it alive: the handle turns false once the object is
    // destroyed, which a plain reference could not report.
    const ObjectHandle staleHandle(stale);
    strike.StartGame();
    EXPECT_FALSE(staleHandle) << "a ball left from before is not played into the new game";
    ASSERT_TRUE(strike.StepUntil([&] { return main.tally.ballsLaunched == 1; }, 3.0f));
    main.AddWin(40);
    // Restarting while the first game's ball is in play has to drop that ball, its win of 40 and
    // any launch in progress, then set the stock to 1 again.
    main.StartRoutine(main.GameStart());  // started again while the game runs
    EXPECT_EQ(main.liveBallCount(), 0);
    EXPECT_EQ(main.totalWin, 0);
    EXPECT_EQ(main.stockBallCount, 1);
    strike.StepFrames(45);
    EXPECT_EQ(main.liveBallCount(), 1) << "the new game launches its own single ball";
}

TEST(StrikeScene, ABallThatTouchesNothingForThirtySecondsGoesBackToTheStock) {
    StrikeSceneFixture strike;
    strike.Load();
    strike.StartGame();
    StrikeMain& main = strike.main();
    main.stockBallCount = 0;
    GameObject& ball = strike.AddBall(main.ballBody->transform().position() + Vec3{0.0f, 0.3f, 0.0f});
    // A kinematic body ignores gravity and collisions' forces, so the ball stays in the air and
    // its time without contact keeps running.
    ball.GetComponent<Rigidbody>()->SetKinematic(true);  // hangs over the board, touching nothing
    const ObjectHandle handle(ball);
    // Checks just under the thirty second limit first, so that a ball taken away too early fails
    // too; the next wait allows up to two seconds for the limit to pass.
    strike.StepFrames(static_cast<int>(29.0f / StrikeSceneFixture::kFrame));
    EXPECT_TRUE(handle);
    ASSERT_TRUE(strike.StepUntil([&] { return !handle; }, 2.0f));
    EXPECT_EQ(main.tally.ballsTimedOut, 1);
    EXPECT_TRUE(main.gameFlag) << "the ball is given back, the game goes on";
    // The added ball was never counted as launched and the stock was zero, so this first launch
    // can only be the ball that was given back.
    ASSERT_TRUE(strike.StepUntil([&] { return main.tally.ballsLaunched == 1; }, 2.0f)) << "and launched again";
}

struct DayCase {
    DaylyEvent::Week day;
    bool rewarded;
    int balls;
};

class StartBalls : public ::testing::TestWithParam<DayCase> {};

TEST_P(StartBalls, MondayAddsABallAndTheRewardAnother) {
    // Declared before the scene so that it is destroyed after it, because the scene's reward offer
    // goes on using it.
    ScriptedVideo video;
    RewardedVideo* appVideo = nullptr;
    StrikeSceneFixture strike(GetParam().day);
    // The offer takes the current video while the scene loads. The scripted one is therefore put
    // in place just before, and the application's own is restored after Load so that no global
    // pointer to a local object remains.
    strike.beforeScene = [&] {
        appVideo = RewardedVideo::Current();
        RewardedVideo::SetCurrent(&video);
    };
    strike.Load();
    RewardedVideo::SetCurrent(appVideo);
    if (GetParam().rewarded) {
        strike.main().strikeGameRewardAd->ShowButtonPush();
        video.Finish(ShowResult::Finished);
    }
    strike.StartGame();
    EXPECT_EQ(strike.main().stockBallCount, GetParam().balls);
}

// A game starts with one ball, Monday adds one and the reward adds one, so a rewarded Monday has
// three.
INSTANTIATE_TEST_SUITE_P(Days, StartBalls,
                         ::testing::Values(DayCase{DaylyEvent::Week::Sunday, false, 1}, DayCase{DaylyEvent::Week::Monday, false, 2},
                                           DayCase{DaylyEvent::Week::Monday, true, 3}, DayCase{DaylyEvent::Week::Friday, true, 2}));

struct UploadCase {
    int totalWin;
    int betLV;
    bool due;
};

class UploadThreshold : public QuietGame, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(UploadThreshold, AWinAboveNineStakesWithANameGoesToTheRanking) {
    strike.save().mydata.userName = "player";
    main().betLV = GetParam().betLV;
    main().AddWin(GetParam().totalWin);
    main().StartRoutine(main().GameEnd());
    // Long enough for an ending without an upload to finish, yet short enough that an upload
    // window is still open, which is why ending() should match the case's due flag.
    strike.StepFrames(static_cast<int>(3.5f / StrikeSceneFixture::kFrame));
    EXPECT_EQ(main().tally.uploadsDue, GetParam().due ? 1 : 0);
    EXPECT_EQ(main().rankingUploader->uploadFlg, GetParam().due);
    EXPECT_EQ(main().ending(), GetParam().due) << "the bet controls come back once the upload window has closed";
}

// At level 1 the stake is 50, so 500 is ten stakes and 499 not quite. At level 7 both win and
// stake grow sevenfold, so the limit stays at 500.
INSTANTIATE_TEST_SUITE_P(Wins, UploadThreshold,
                         ::testing::Values(UploadCase{499, 1, false}, UploadCase{500, 1, true}, UploadCase{500, 7, true},
                                           UploadCase{499, 7, false}));

TEST_F(QuietGame, TheFirstGameWithAnOpenedRouteShowsAnInterstitialThenEveryFifth) {
    const int before = AdManager::I()->interstitialRequests;
    std::vector<int> shown;
    for (int game = 0; game < 6; ++game) {
        // The first round uses the game SetUp has already started; later rounds start their own
        // and must empty the stock again.
        if (game > 0) {
            main().StartRoutine(main().GameStart());
            main().stockBallCount = 0;
        }
        // Set by hand after the start, so each game ends with an opened route without thirty hits.
        main().bonusOpened = true;
        EndGame();
        shown.push_back(AdManager::I()->interstitialRequests - before);
    }
    // The entries are running totals: the first game requests one, the next four none, and the
    // sixth the second.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 1, 2}));
}

struct RewardFixture : ::testing::Test {
    ScriptedVideo video;
    RewardedVideo* appVideo = nullptr;
    StrikeSceneFixture strike;

    void SetUp() override {
        strike.beforeScene = [this] {
            appVideo = RewardedVideo::Current();
            RewardedVideo::SetCurrent(&video);
        };
        strike.Load();
        RewardedVideo::SetCurrent(appVideo);
    }
    void StartVideo() {
        ASSERT_TRUE(strike.Active("AdButton"));
        ASSERT_TRUE(strike.Press("AdButton"));
        // The reward window needs a few frames to open before its show button can be pressed.
        strike.StepFrames(6);
        ASSERT_TRUE(strike.Press("RewardWindow/WindowImage/ShowButton"));
        ASSERT_EQ(video.shows.size(), 1u);
    }
    std::string CountText() { return strike.main().strikeGameRewardAd->rewardCountText->str(); }
};

TEST_F(RewardFixture, TheExtraBallComesOnlyWhenTheVideoWasFinishedAndLastsSevenGames) {
    StartVideo();
    EXPECT_EQ(StrikeGameRewardAd::RewardCount(), 0) << "nothing is granted before the video has been watched";
    strike.StepFrames(10);
    EXPECT_FALSE(strike.Active("AdButton")) << "the offer stays hidden while the video plays";
    video.Finish(ShowResult::Finished);
    EXPECT_EQ(StrikeGameRewardAd::RewardCount(), StrikeGameRewardAd::REWARD_GAMES);
    EXPECT_TRUE(strike.Active("RewardCountText"));
    EXPECT_EQ(CountText(), "あと7ゲーム\nボール+1球!");
    EXPECT_FALSE(strike.Active("RewardFilter"));
    StrikeGameRewardAd& offer = *strike.main().strikeGameRewardAd;
    // Each call takes one game off the reward: five bring 7 down to 2, and the sixth call below
    // leaves 1 for the game that is then played.
    for (int i = 0; i < 5; ++i) offer.CountTextUpdate();
    EXPECT_EQ(CountText(), "あと2ゲーム\nボール+1球!");
    offer.CountTextUpdate();
    strike.StartGame();
    EXPECT_EQ(strike.main().stockBallCount, 2) << "the last rewarded game still gets its ball";
    strike.main().stockBallCount = 0;
    strike.main().StartRoutine(strike.main().GameEnd());
    ASSERT_TRUE(strike.StepUntil([&] { return !strike.main().ending(); }, 10.0f));
    EXPECT_EQ(StrikeGameRewardAd::RewardCount(), 0);
    EXPECT_FALSE(strike.Active("RewardCountText"));
}

class RewardRefused : public RewardFixture, public ::testing::WithParamInterface<ShowResult> {};

TEST_P(RewardRefused, GrantsNothingAndLeavesTheScreenUsable) {
    StartVideo();
    video.Finish(GetParam());
    EXPECT_EQ(StrikeGameRewardAd::RewardCount(), 0);
    EXPECT_FALSE(strike.Active("RewardCountText"));
    // A filter left up after a refused video would go on covering the board's buttons, which the
    // start press below also checks.
    EXPECT_FALSE(strike.Active("RewardFilter"));
    strike.StepFrames(2);
    EXPECT_TRUE(strike.Active("AdButton")) << "a video ready again brings the offer back";
    EXPECT_TRUE(strike.Press("StartButton")) << "the start button is not covered";
    strike.StepFrames(2);
    EXPECT_TRUE(strike.main().gameFlag);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardRefused, ::testing::Values(ShowResult::Failed, ShowResult::Skipped));

}  // namespace
}  // namespace medal

namespace medal {
namespace {

using test::StrikeSceneFixture;

// A ball put into a clun cup during a game, and what the clun does with it.
struct ClunRide : ::testing::Test {
    StrikeSceneFixture strike;
    ObjectHandle ball;
    StrikeClun* clun = nullptr;

    // Brings a scene to the point where the red (0) or blue (1) clun has just taken a ball. The
    // same number indexes the cup positions and the entry counts, so the order red, blue must stay
    // the same in all of them.
    void Enter(int which) {
        strike.Load();
        strike.StartGame();
        StrikeMain& main = strike.main();
        main.stockBallCount = 0;
        clun = which == 0 ? main.strikeRedClun : main.strikeBlueClun;
        const StrikeLayout layout;
        Transform& board = main.ballBody->transform().parent()->gameObject().transform();
        // Cup positions are in the board's own space, so the point is converted to world space
        // after lifting it slightly, letting the ball drop onto the switch.
        ball = ObjectHandle(strike.AddBall(board.TransformPoint(layout.cupsAt[static_cast<std::size_t>(which)] + Vec3{0.0f, 0.025f, 0.0f})));
        ASSERT_TRUE(strike.StepUntil([] { return StrikeClun::ClunFlag(); }, 2.0f)) << "the ball in the cup touches the switch";
    }
};

class BothCluns : public ClunRide, public ::testing::WithParamInterface<int> {};

TEST_P(BothCluns, TakeTheBallToTheDishGiveOneOutcomeAndPutItBackInPlay) {
    Enter(GetParam());
    EXPECT_EQ(strike.main().tally.clunEntries[static_cast<std::size_t>(GetParam())], 1);
    // The clun holds on to the very ball that entered, which is how that ball can be put back into
    // play later.
    EXPECT_EQ(clun->useLotteryBallBody, ball);
    const std::string banner = GetParam() == 0 ? "RED\nBONUS\nCHANCE" : "BLUE\nBONUS\nCHANCE";
    ASSERT_TRUE(strike.StepUntil([&] { return ChanceMessage::I()->mainText->gameObject().activeSelf(); }, 5.0f))
        << "the dish's bonus chance is announced on the shared chance banner";
    EXPECT_EQ(ChanceMessage::I()->mainText->gameObject().GetComponent<Text>()->str(), banner);
    ASSERT_TRUE(strike.StepUntil([&] { return strike.main().tally.clunOutcomes == 1; }, 90.0f)) << "the ball reaches a pocket";
    ASSERT_TRUE(strike.StepUntil([] { return !StrikeClun::ClunFlag(); }, 20.0f));
    EXPECT_EQ(strike.main().tally.clunOutcomes, 1);
    ASSERT_TRUE(ball) << "the ball is back in play";
    // Having been through the dish, the ball must be on the default layer when it returns to the
    // board.
    EXPECT_EQ(ball.get()->layer, 0);
    EXPECT_TRUE(strike.main().gameFlag);
    EXPECT_EQ(strike.main().bonusTryCount, 1);
}

INSTANTIATE_TEST_SUITE_P(RedAndBlue, BothCluns, ::testing::Values(0, 1));

TEST_F(ClunRide, ABallThatEntersTwoPocketsGivesOneOutcome) {
    Enter(0);
    Collider& shape = *ball.get()->GetComponent<SphereCollider>();
    // Called by hand while the real ball is still on its way: only the first of these entries may
    // count, and neither the repeats nor the ball's own later arrival in a pocket may add an
    // outcome.
    clun->clunTriggers[1]->OnTriggerEnter(shape);
    clun->clunTriggers[2]->OnTriggerEnter(shape);
    clun->clunTriggers[1]->OnTriggerEnter(shape);
    ASSERT_TRUE(strike.StepUntil([] { return !StrikeClun::ClunFlag(); }, 40.0f));
    EXPECT_EQ(strike.main().tally.clunOutcomes, 1);
    // Once the ride is over the flag must be true on all pockets, including the two entered by
    // hand.
    for (const StrikeClunTrigger* pocket : clun->clunTriggers) EXPECT_TRUE(pocket->triggerFlag);
}

TEST_F(ClunRide, ASecondBallAtEitherSwitchWhileAClunIsBusyDoesNothing) {
    Enter(0);
    const StrikeLayout layout;
    Transform& board = strike.main().ballBody->transform().parent()->gameObject().transform();
    strike.AddBall(board.TransformPoint(layout.cupsAt[1] + Vec3{0.0f, 0.025f, 0.0f}));
    strike.StepFrames(30);
    // The busy flag is shared by both cluns, so the red ride also shuts the blue switch: no entry
    // is counted, the blue clun holds no ball, and the red one keeps its own.
    EXPECT_EQ(strike.main().tally.clunEntries[1], 0);
    EXPECT_EQ(strike.main().strikeBlueClun->useLotteryBallBody, ObjectHandle{});
    EXPECT_EQ(clun->useLotteryBallBody, ball);
}

}  // namespace
}  // namespace medal
