/*
 * Tests what the Back key does when something lies over the game: the achievement list on top of
 * the pause menu, and a rewarded video on top of the pusher. Each test walks the app from the
 * title into the pusher, presses the key while the cover is up and checks that the menu's state
 * did not change. It then removes the cover and presses again, which shows that the cover was what
 * held the key back.
 */
#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "ads/RewardedVideo.h"
#include "frontend/AchievementManager.h"
#include "frontend/MenuBanner.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

TEST(AchievementsFromTheMenu, OpenOverThePausedGameAndEscLeavesTheMenuUnderThemAlone) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    ASSERT_TRUE(app.OpenMenu());
    ASSERT_TRUE(app.Press("MenuWindow/AchievementButton"));
    AchievementManager& achievements = *AchievementManager::I();
    EXPECT_TRUE(achievements.windowOpen());
    ASSERT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("AchievementWindow/CloseButton"); }, 1.0f))
        << "opens on real time while the game stands still";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Five frames are stepped after the press, so a delayed reaction of the menu would show as
    // well.
    Input::PressKey(Key::Back);
    app.StepFrames(5);
    EXPECT_TRUE(MenuBanner::I()->menuFlag);
    EXPECT_TRUE(achievements.windowOpen());
    ASSERT_TRUE(app.Press("AchievementWindow/CloseButton"));
    ASSERT_TRUE(app.StepUntil([&] { return !achievements.windowOpen(); }, 1.0f));
    // The list is gone now, so the same key closes the menu.
    Input::PressKey(Key::Back);
    EXPECT_TRUE(app.StepUntil([] { return !MenuBanner::I()->menuFlag; }, 1.0f));
}

TEST(RewardedVideoOverAGame, EscDuringTheVideoOpensNoMenuUnderIt) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    RewardedVideo& video = *RewardedVideo::Current();
    video.Initialize(RewardedVideo::GAME_ID);
    video.Show(RewardedVideo::PLACEMENT_ID);
    ASSERT_TRUE(video.IsShowing());
    Input::PressKey(Key::Back);
    app.StepFrames(5);
    EXPECT_FALSE(MenuBanner::I()->menuFlag);
    ASSERT_TRUE(app.Press("AdvertScreen/SkipButton"));
    Input::PressKey(Key::Back);
    app.StepFrames(1);
    EXPECT_TRUE(MenuBanner::I()->menuFlag);
}

}  // namespace
}  // namespace medal
