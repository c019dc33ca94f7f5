/*
 * Follows FadeManager through covering the screen, switching scene and uncovering, reading the
 * cover's alpha and the active scene as time is stepped. Each test starts on the title with its
 * buttons free. A fade runs on real time and holds fadeFlag until the cover is gone, so most tests
 * wait on that flag before they look at the result.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/FadeManager.h"
#include "core/records/RecordJson.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

namespace medal {
namespace {

using testing::CoreFixture;
using testing::TempFolder;

// Starts on the title with a stored name and the given options.
class Fade : public ::testing::Test {
protected:
    void SetUp() override {
        MyData named;
        named.userName = "Aki";
        // A record without this flag counts as damaged and would stop the start at the error
        // window.
        named.loadFlag = true;
        folder.Write(SaveLoad::MY_DATA, WriteRecord(named));
        // The app is created only here because it reads the player file while starting, so the
        // file has to be written first.
        app = std::make_unique<CoreFixture>(folder.path());
        ASSERT_TRUE(app->ReachIdleTitle());
    }
    FadeManager& fade() { return *FadeManager::I(); }
    // Alpha of the cover: 0 shows the scene, 1 hides it.
    float cover() { return fade().fadeImage->color.a; }

    TempFolder folder;
    std::unique_ptr<CoreFixture> app;
};

TEST_F(Fade, AGameButtonCoversThenWaitsThenLoadsAndUncovers) {
    ASSERT_TRUE(app->Press("PusherButton").clicked);  // two frames pass in the press
    EXPECT_TRUE(fade().fadeFlag);
    app->StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(cover(), 1.0f) << "covered within 1 s";
    // Two frames of the press, 1 s and 2.9 s make about 3.97 s, just short of the 4 s at which the
    // scene loads.
    app->StepSeconds(2.9f);
    EXPECT_EQ(app->activeScene(), SceneType::Title) << "kept covered for 3 s more";
    EXPECT_FLOAT_EQ(cover(), 1.0f);
    ASSERT_TRUE(app->StepUntil([this] { return app->activeScene() == SceneType::Pusher; }, 0.5f));
    // Uncovering starts only once the new scene is active, so the cover is still almost full on
    // that frame.
    EXPECT_GT(cover(), 0.9f);
    EXPECT_TRUE(fade().fadeFlag);
    app->StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(cover(), 0.0f);
    EXPECT_FALSE(fade().fadeFlag);
    EXPECT_FALSE(fade().fadeImage->raycastTarget) << "touches reach the scene again";
}

TEST_F(Fade, ASecondFadeWhileOneRunsIsDropped) {
    fade().StartFade(SceneType::Start, 0.0f, 0.0f, 1.0f, 1.0f);
    // Dropped rather than queued: the player ends in the first fade's scene, not in the pusher.
    fade().StartFade(SceneType::Pusher, 0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(app->StepUntil([this] { return !fade().fadeFlag; }, 5.0f));
    EXPECT_EQ(app->activeScene(), SceneType::Start);
}

TEST_F(Fade, TheCoverCatchesTouchesWhileItRuns) {
    fade().StartFade(SceneType::Null, 0.0f, 2.0f, 0.5f, 0.5f);
    const UiPressResult press = app->Press("PusherButton");
    EXPECT_FALSE(press.clicked);
    // The reason names what was in the way, so the refusal is pinned on the cover and not on a
    // disabled button.
    EXPECT_NE(press.reason.find("FadeImage"), std::string::npos) << press.reason;
}

TEST_F(Fade, NoSceneCoversAndUncoversWhereThePlayerIs) {
    fade().StartFade(SceneType::Null, 0.0f, 0.0f, 0.5f, 0.5f);
    // Compares exactly, so the cover must reach full and not just come close.
    ASSERT_TRUE(app->StepUntil([this] { return cover() == 1.0f; }, 0.6f));
    ASSERT_TRUE(app->StepUntil([this] { return !fade().fadeFlag; }, 2.0f));
    EXPECT_FLOAT_EQ(cover(), 0.0f);
    EXPECT_EQ(app->activeScene(), SceneType::Title);
}

TEST_F(Fade, AGameThisBuildLacksUncoversTheSceneThePlayerIsIn) {
    // Every game of the app has its scene by now: a scene number past the last stands for one
    // a build has not got.
    const auto lacking = static_cast<SceneType>(static_cast<int>(SceneType::VideoSlot) + 1);
    // Stops the test if a scene is ever added under this number, because the case would then no
    // longer be a lacking one.
    ASSERT_EQ(app->engine().scenes().Info(static_cast<int>(lacking)), nullptr);
    fade().StartFade(lacking, 0.0f, 0.0f, 0.5f, 0.5f);
    ASSERT_TRUE(app->StepUntil([this] { return !fade().fadeFlag; }, 3.0f));
    EXPECT_FLOAT_EQ(cover(), 0.0f);
    EXPECT_EQ(app->activeScene(), SceneType::Title);
}

struct SpeedCase {
    float gameSpeed;
    float timeScale;
};

// Fade is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class FadeSpeed : public Fade, public ::testing::WithParamInterface<SpeedCase> {};

// The menu pauses the game (time scale 0); leaving through a fade restores the game speed.
TEST_P(FadeSpeed, ThePausedGameArrivesAtTheGameSpeed) {
    // Set in memory only; the fade reads the option when it restores the time scale.
    app->save().optionData.gameSpeed = GetParam().gameSpeed;
    Time::SetTimeScale(0.0f);
    fade().StartFade(SceneType::Start, 0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(app->StepUntil([this] { return !fade().fadeFlag; }, 5.0f)) << "real-time fades end while paused";
    EXPECT_EQ(app->activeScene(), SceneType::Start);
    EXPECT_FLOAT_EQ(Time::timeScale(), GetParam().timeScale);
}

// The first two speeds arrive unchanged, while the huge one is held to 10.
INSTANTIATE_TEST_SUITE_P(Speeds, FadeSpeed,
                         ::testing::Values(SpeedCase{1.5f, 1.5f}, SpeedCase{0.5f, 0.5f},
                                           // A stored speed that would make a frame simulate minutes.
                                           SpeedCase{3e38f, 10.0f}));

}  // namespace
}  // namespace medal
