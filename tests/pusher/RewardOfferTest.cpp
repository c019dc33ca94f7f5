/*
 * Drives the table's rewarded-video offer through its button handlers, with a scripted video in
 * place of a real one, and checks what each outcome pays and whether the game runs again. Most
 * outcomes go through Watch, which opens the window, stops time and asks for the video, and then
 * Finish, which delivers the result by hand. The effects are read from the table's data, the time
 * scale and static flags. Those statics outlive a test, so the fixture resets them before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "ads/RewardedVideo.h"
#include "core/DaylyEvent.h"
#include "core/SceneType.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pusher/PMCGauge.h"
#include "pusher/PusherGameRewardAd.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/premium/PMJPCMain.h"
#include "pusher/jackpot/JPCMain.h"
#include "support/ScriptedVideo.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::ScriptedVideo;
using testing::TableFixture;

class RewardOffer : public ::testing::Test {
protected:
    // Declaration order matters: the table is built from the folder's path and offer is looked up
    // in the table, so each must follow what it uses. On destruction the table goes before its
    // folder.
    SaveFolder folder;
    TableFixture table{folder.path()};
    PusherGameRewardAd& offer = table.Get<PusherGameRewardAd>();
    ScriptedVideo video;
    // Taken at construction, before SetUp installs the scripted video, so TearDown can put the
    // earlier one back while video still exists.
    RewardedVideo* previous = RewardedVideo::Current();

    void SetUp() override {
        RewardedVideo::SetCurrent(&video);
        PusherGameRewardAd::activeFlg = true;
        PusherGameRewardAd::showCount = 0;
        PusherMain::rewardedFeverMode = false;
        PMCGauge::doubleUpTime = 0.0f;
        table.pusherData().slotStockList.clear();
        table.pusherData().ballPayout = 0;
    }
    void TearDown() override {
        RewardedVideo::SetCurrent(previous);
        PusherGameRewardAd::activeFlg = true;
        PusherGameRewardAd::showCount = 0;
        PusherMain::rewardedFeverMode = false;
        PMCGauge::doubleUpTime = 0.0f;
        Time::SetTimeScale(1.0f);
    }
    // The player opens the window, waits for it and asks for the video.
    void Watch() {
        table.StepFrames(1);
        ASSERT_TRUE(offer.adButtonObj->activeSelf());
        offer.AdButtonPush();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // Frames go on being stepped at time scale zero, and the show button has to become
        // pressable within these six.
        table.StepFrames(6);
        ASSERT_TRUE(offer.showButton->interactable);
        offer.ShowButtonPush();
        EXPECT_EQ(video.shows.back(), "rewardedVideo");
    }
    void Finish(ShowResult result) { offer.OnVideoFinish("rewardedVideo", result); }
};

TEST_F(RewardOffer, EveryThirdWatchedVideoOutsideAFeverPaysBallsAndOwesAFever) {
    const int balls = DaylyEvent::I()->Bonus().pusherRewardBalls;
    for (int k = 1; k <= 3; ++k) {
        Watch();
        // The text counts down the videos left: 3回 at the first, 2回 at the second, 1回 at the
        // third.
        EXPECT_NE(offer.feverText->str().find(std::to_string(4 - k) + "回"), std::string::npos);
        Finish(ShowResult::Finished);
        EXPECT_EQ(table.pusherData().ballPayout, k * balls);
        EXPECT_EQ(Time::timeScale(), table.save().optionData.gameSpeed);
        EXPECT_EQ(PusherMain::rewardedFeverMode, k == 3) << k;
        // The bonus withdraws the offer until a jackpot chance starts.
        table.StepFrames(2);
        EXPECT_FALSE(offer.adButtonObj->activeSelf());
        // Set by hand in place of a jackpot chance; without it the next Watch would find no
        // button.
        PusherGameRewardAd::activeFlg = true;
    }
    // The third video brings the count back to zero, so the next fever takes three videos again.
    EXPECT_EQ(PusherGameRewardAd::showCount, 0);
}

TEST_F(RewardOffer, AReceivedBonusWithdrawsTheOfferUntilAJackpotChanceStarts) {
    Watch();
    Finish(ShowResult::Finished);
    table.StepSeconds(3.0f);
    EXPECT_FALSE(offer.adButtonObj->activeSelf());
    JPCMain& jpc = table.Get<JPCMain>();
    table.main().eventFlag = true;
    jpc.StartRoutine(jpc.LotteryStart());
    table.StepFrames(2);
    EXPECT_TRUE(offer.adButtonObj->activeSelf());
    // The super and premium jackpot chances bring it back too.
    const auto bringsItBack = [](auto& chance) {
        // The flag is read with no frame stepped, so LotteryStart has to set it before its first
        // wait.
        PusherGameRewardAd::activeFlg = false;
        chance.StartRoutine(chance.LotteryStart());
        return PusherGameRewardAd::activeFlg;
    };
    EXPECT_TRUE(bringsItBack(table.Get<SJPCMain>()));
    EXPECT_TRUE(bringsItBack(table.Get<PMJPCMain>()));
}

TEST_F(RewardOffer, ASkippedOrFailedVideoGivesNothingAndTheOfferComesBack) {
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
        Watch();
        Finish(result);
        EXPECT_EQ(table.pusherData().ballPayout, 0);
        EXPECT_EQ(PusherGameRewardAd::showCount, 0);
        EXPECT_EQ(Time::timeScale(), table.save().optionData.gameSpeed);
        table.StepFrames(1);
        EXPECT_TRUE(offer.adButtonObj->activeSelf());
    }
}

TEST_F(RewardOffer, AVideoThatNeverFinishesIsTakenAsFailedAndTheGameGoesOn) {
    Watch();
    // Watch left the time scale at zero, so the time-out has to run on time that the scale does
    // not stop.
    table.StepSeconds(PusherGameRewardAd::VIDEO_TIME_OUT_SECONDS + 1.0f);
    EXPECT_FALSE(offer.waitingForVideo());
    EXPECT_EQ(offer.results[static_cast<std::size_t>(ShowResult::Failed)], 1);
    EXPECT_EQ(Time::timeScale(), table.save().optionData.gameSpeed);
    EXPECT_TRUE(PusherGameRewardAd::activeFlg);
    // A finish that arrives after the offer gave up gives nothing.
    Finish(ShowResult::Finished);
    EXPECT_EQ(table.pusherData().ballPayout, 0);
}

TEST_F(RewardOffer, DuringAFeverAVideoDoublesTheGaugeRiseAndDoesNotCountTowardsAFever) {
    table.pusherData().feverFlag = true;
    Watch();
    EXPECT_FALSE(offer.feverText->gameObject().activeSelf());
    Finish(ShowResult::Finished);
    // No frame has passed since the finish, so the full time is still there and can be compared
    // exactly.
    EXPECT_EQ(PMCGauge::doubleUpTime, PMCGauge::DOUBLE_UP_SECONDS);
    EXPECT_EQ(PusherGameRewardAd::showCount, 0);
    EXPECT_EQ(table.pusherData().ballPayout, 0);
}

TEST_F(RewardOffer, TheCancelButtonClosesTheWindowResumesTheGameAndKeepsTheOffer) {
    table.StepFrames(1);
    offer.AdButtonPush();
    table.StepFrames(6);
    offer.CloseButtonPush();
    table.StepFrames(6);
    EXPECT_FALSE(offer.window->activeSelf());
    EXPECT_EQ(Time::timeScale(), table.save().optionData.gameSpeed);
    EXPECT_TRUE(PusherGameRewardAd::activeFlg);
    EXPECT_TRUE(video.shows.empty());
}

TEST_F(RewardOffer, AFeverOwedWhileAFeverRunsWaitsForItsEndAndLetsTheClunChanceStart) {
    table.pusherData().feverFlag = true;
    table.pusherData().medalPayout = 0;
    PusherMain::rewardedFeverMode = true;
    // The Clun step is set while a fever is owed and another runs. The owed fever must not hold it
    // up: the chance begins within five seconds, and the fever is still owed afterwards.
    table.pusherData().clunStep = 3;
    table.StepFrames(1);
    EXPECT_TRUE(PusherMain::rewardedFeverMode);
    EXPECT_EQ(table.pusherData().clunStep, 3);
    ASSERT_TRUE(table.StepUntil([&] { return table.main().tally.clunChances == 1; }, 5.0f));
    EXPECT_TRUE(PusherMain::rewardedFeverMode);
}

TEST_F(RewardOffer, LeavingTheSceneWithTheWindowOpenLetsTheGameRunAgain) {
    table.StepFrames(1);
    offer.AdButtonPush();
    // The open window has stopped time and no close button is pressed, so leaving the scene has to
    // restore the speed by itself.
    table.engine().scenes().LoadScene(static_cast<int>(SceneType::Title));
    table.StepFrames(3);
    EXPECT_EQ(Time::timeScale(), table.save().optionData.gameSpeed);
}

}  // namespace
}  // namespace medal
