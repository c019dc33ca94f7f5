/*
 * Drives the routine that offers a retry for a watched video, with a scripted video in place of a
 * real one. A test starts the routine, steps until the window takes input, presses a button and
 * then plays the video's part by calling the listener itself. The answer shows in rewardResult as
 * soon as the callback returns, while the routine runs on for a while, so the tests check the two
 * separately.
 */
#include "overcome/RushChanceRewardAd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/RewardedVideo.h"
#include "core/CoreFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"
#include "support/ScriptedVideo.h"

namespace medal::testing {
namespace {

// Builds just enough of a window for the offer: an animated root and the two buttons, all wired by
// hand.
class RetryRush : public ::testing::Test {
protected:
    RetryRush() : app(folder.path()) {}
    void SetUp() override {
        ASSERT_TRUE(app.StepUntil([] { return SaveLoad::I()->allLoadFlag; }));
        Scene& scene = *app.engine().scenes().activeScene();
        Canvas& canvas = UiFactory::CreateCanvas(scene, "RetryCanvas");
        GameObject& window = UiFactory::CreateRect(canvas.gameObject(), "RewardWindow", UiRectSpec::Fill()).gameObject();
        GameObject& image = UiFactory::CreateRect(window, "WindowImage", UiRectSpec::Fill()).gameObject();
        GameObject& owner = scene.CreateObject("RushChanceRewardAd");
        ad = &owner.AddComponent<RushChanceRewardAd>();
        ad->rewardWindowAnimation = &window.AddComponent<WindowAnimation>();
        ad->showButton = &UiFactory::CreateButton(image, "ShowButton", UiRectSpec::Fill(), {1, 1, 1, 1}, "OK", 20.0f);
        ad->cancelButton = &UiFactory::CreateButton(image, "CancelButton", UiRectSpec::Fill(), {1, 1, 1, 1}, "NO", 20.0f);
        ad->video = &video;
        window.SetActive(false);
        // The component takes its video and buttons from fields filled in after AddComponent, so
        // this first frame has to come last. By its end the video is initialized and has the
        // component as its listener.
        app.StepFrames(1);
    }
    // The time scale is global, so a test that slows the game would otherwise slow the ones after
    // it.
    void TearDown() override { Time::SetTimeScale(1.0f); }

    void StartRetry() { retry = ad->StartRoutine(ad->RewardAd_RetryRush()); }
    bool running() const { return ad->IsRoutineRunning(retry); }

    // Declared before app, which is built from its path: members are constructed in this order and
    // destroyed in reverse, so the folder outlives the app.
    TempFolder folder;
    CoreFixture app;
    ScriptedVideo video;
    RushChanceRewardAd* ad = nullptr;
    RoutineHandle retry;
};

TEST_F(RetryRush, AWatchedVideoIsSuccessAndTheRoutineEndsAfterItsPause) {
    EXPECT_TRUE(video.initialized);
    // Fatal on failure, because the listener is called through this pointer further down.
    ASSERT_EQ(video.listener, ad);
    StartRetry();
    app.StepSeconds(0.5f);
    EXPECT_TRUE(ad->showButton->interactable);
    ad->ShowButton();
    // One press locks the button, so a second cannot ask for another video.
    EXPECT_FALSE(ad->showButton->interactable);
    app.StepSeconds(1.2f);
    ASSERT_EQ(video.shows, std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(ad->rewardResult, RushChanceRewardAd::RewardResult::Progressing);
    video.listener->OnVideoFinish("rewardedVideo", ShowResult::Finished);
    EXPECT_EQ(ad->rewardResult, RushChanceRewardAd::RewardResult::Success);
    // The result is already settled, but the routine holds on for more than one second and at most
    // two. Code that waits for the routine therefore learns of the success later than code that
    // reads rewardResult.
    app.StepSeconds(1.0f);
    EXPECT_TRUE(running());
    app.StepSeconds(1.0f);
    EXPECT_FALSE(running());
}

// One way for a video to end without a reward. With error set, the answer comes through
// OnVideoError and result is not used.
struct Answer {
    const char* name;
    ShowResult result;
    bool error;
};

// RetryRush already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RetryAnswer : public RetryRush, public ::testing::WithParamInterface<Answer> {};

// A skipped, failed or broken video is a refusal, and the routine still ends.
TEST_P(RetryAnswer, IsFailedAndEnds) {
    StartRetry();
    app.StepSeconds(0.5f);
    ad->ShowButton();
    app.StepSeconds(1.2f);
    ASSERT_EQ(video.shows.size(), 1u);
    if (GetParam().error) {
        video.listener->OnVideoError("no fill");
    } else {
        video.listener->OnVideoFinish("rewardedVideo", GetParam().result);
    }
    EXPECT_EQ(ad->rewardResult, RushChanceRewardAd::RewardResult::Failed);
    app.StepSeconds(2.0f);
    EXPECT_FALSE(running());
}

// The last argument names each case after its answer, so a failure reads as Skipped or Error and
// not as an index.
INSTANTIATE_TEST_SUITE_P(Answers, RetryAnswer,
                         ::testing::Values(Answer{"Skipped", ShowResult::Skipped, false},
                                           Answer{"FailedShow", ShowResult::Failed, false},
                                           Answer{"Error", ShowResult::Failed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetryRush, CancelIsFailedWithoutAVideo) {
    StartRetry();
    app.StepSeconds(0.5f);
    // Refusing settles the result at once, with no callback from the video needed.
    ad->CancelButton();
    EXPECT_EQ(ad->rewardResult, RushChanceRewardAd::RewardResult::Failed);
    app.StepSeconds(2.0f);
    EXPECT_FALSE(running());
    EXPECT_TRUE(video.shows.empty());
}

// With no video ready the offer gives up after 5 s of real time, also with the game slowed down.
TEST_F(RetryRush, NoVideoWithinFiveRealSecondsEndsWithNoWindow) {
    video.ready = false;
    Time::SetTimeScale(0.25f);
    StartRetry();
    // At a scale of 0.25 these 4.5 s are only 1.125 s of game time. A limit counted in game time
    // would still be running after the next second as well, at 1.375 s.
    app.StepSeconds(4.5f);
    EXPECT_TRUE(running());
    app.StepSeconds(1.0f);
    EXPECT_FALSE(running());
    // Giving up is neither success nor failure: the result stays Progressing, so the end of the
    // routine alone does not mean that an answer came.
    EXPECT_EQ(ad->rewardResult, RushChanceRewardAd::RewardResult::Progressing);
    EXPECT_FALSE(ad->rewardWindowAnimation->gameObject().activeSelf());
}

// A finish that belongs to another offer's show changes nothing here.
TEST_F(RetryRush, AFinishNotAskedForIsIgnored) {
    StartRetry();
    app.StepSeconds(0.5f);
    // ShowButton has not been pressed, so even a Finished with the right placement name must not
    // count.
    video.listener->OnVideoFinish("rewardedVideo", ShowResult::Finished);
    EXPECT_EQ(ad->rewardResult, RushChanceRewardAd::RewardResult::Progressing);
    EXPECT_TRUE(running());
}

}  // namespace
}  // namespace medal::testing
