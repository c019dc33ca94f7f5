/*
 * Tests how achievements are granted, announced by a pop-up and shown in the list window. The
 * fixture boots the app on a temporary save folder and waits for the records to load; the tests
 * then grant straight through the manager and step frames to watch the pop-up's object. A grant is
 * in the save record at once, whereas its pop-up opens a frame later and takes its turn behind
 * earlier ones. The last test has to write its record before the app boots, so it builds its own
 * app without the fixture.
 */
#include "frontend/AchievementManager.h"

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/records/RecordJson.h"
#include "frontend/AchievementObject.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal::testing {
namespace {

// The booted app on the title with the records loaded, and a way to watch the pop-up.
class Achievements : public ::testing::Test {
protected:
    Achievements() : app(folder.path()) {}
    void SetUp() override {
        ASSERT_TRUE(app.StepUntil([] { return SaveLoad::I()->allLoadFlag; }));
    }
    // The time scale is static and outlives the fixture, so a test that pauses the game must not
    // leave the next one paused.
    void TearDown() override { Time::SetTimeScale(1.0f); }

    AchievementManager& manager() { return *AchievementManager::I(); }
    bool popupShown() { return manager().getWindowRectTF->gameObject().activeSelf(); }
    std::string popupTitle() { return manager().getAchievementText->str(); }
    // Seconds of frames until the pop-up opens, or -1 when it does not within `limit`.
    float SecondsUntilPopup(float limit) {
        // Looks before it steps: a pop-up that is already open gives 0, and one that opens on the
        // first step gives kFrame.
        for (float t = 0.0f; t < limit; t += CoreFixture::kFrame) {
            if (popupShown()) return t;
            app.StepFrames(1);
        }
        return -1.0f;
    }

    // Declared before app because members are constructed in this order and app needs the path;
    // the folder is also destroyed after the app.
    TempFolder folder;
    CoreFixture app;
};

TEST_F(Achievements, AnAchievementGrantedTwiceIsStoredAndShownOnce) {
    manager().GetAchievement(Achievement::大富豪);
    manager().GetAchievement(Achievement::大富豪);
    EXPECT_TRUE(app.save().mydata.achievements[27]);
    EXPECT_EQ(manager().grantedCount(), 1);
    EXPECT_NEAR(SecondsUntilPopup(1.0f), CoreFixture::kFrame, 1e-4f);
    EXPECT_EQ(popupTitle(), "大富豪");
    // Longer than one pop-up's run of about 7.1 seconds. The ten seconds watched after it show
    // that the second grant queued nothing.
    app.StepSeconds(7.3f);
    EXPECT_FALSE(popupShown());
    EXPECT_LT(SecondsUntilPopup(10.0f), 0.0f);
    // The row of the list shows it as earned.
    const AchievementObject& row = *manager().achievementObjects[27];
    EXPECT_EQ(row.nameText->str(), "大富豪");
    EXPECT_EQ(row.guideText->str(), row.guide);
}

TEST_F(Achievements, TwoUnlocksInOneFrameArePoppedUpInTurnAboutSevenSecondsApart) {
    manager().GetAchievement(Achievement::JPハンター);
    manager().GetAchievement(Achievement::_1ラインビンゴ);
    ASSERT_NEAR(SecondsUntilPopup(1.0f), CoreFixture::kFrame, 1e-4f);
    EXPECT_EQ(popupTitle(), "JPハンター");
    app.StepFrames(1);
    float gap = 0.0f;
    // Counts the frames the first title stays up; the ten-second cap ends the loop if the title
    // never changes.
    while (popupTitle() == "JPハンター" && gap < 10.0f) {
        app.StepFrames(1);
        gap += CoreFixture::kFrame;
    }
    EXPECT_EQ(popupTitle(), "1ラインビンゴ");
    EXPECT_NEAR(gap, 7.1f, 0.15f);
}

TEST_F(Achievements, ThePopupRunsItsCourseWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    manager().GetAchievement(Achievement::レッツフィーバー);
    ASSERT_NEAR(SecondsUntilPopup(1.0f), CoreFixture::kFrame, 1e-4f);
    app.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(manager().getWindowRectTF->localScale.x, 1.0f);
    // With the half second above this makes 7.5 seconds, past the end of the pop-up, although
    // scaled time has not moved.
    app.StepSeconds(7.0f);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(manager().IsRoutineRunning(manager().enumerator));
}

TEST_F(Achievements, TheListWindowOpensAndClosesOnRealTime) {
    Time::SetTimeScale(0.0f);
    manager().ShowMyDataWindow();
    EXPECT_TRUE(manager().windowOpen());
    EXPECT_FALSE(app.Press("AchievementWindow/CloseButton").clicked);  // not while it opens
    app.StepSeconds(0.2f);
    ASSERT_TRUE(app.Press("AchievementWindow/CloseButton").clicked);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(manager().windowOpen());
    EXPECT_FALSE(manager().filterImage->gameObject().activeSelf());
}

TEST(AchievementsAtStart, RowsEarnedInTheStoredFileAreShownEarnedAndNotAnnouncedAgain) {
    TempFolder folder;
    MyData stored;
    stored.achievements[3] = true;
    stored.loadFlag = true;
    folder.Write(SaveLoad::MY_DATA, WriteRecord(stored));
    CoreFixture app(folder.path());
    ASSERT_TRUE(app.StepUntil([] { return SaveLoad::I()->allLoadFlag; }));
    app.StepFrames(2);
    AchievementManager& manager = *AchievementManager::I();
    EXPECT_EQ(manager.achievementObjects[3]->nameText->str(), "JPチャレンジャー");
    // Entry 4 is not set in the stored record, so its row hides the name.
    EXPECT_EQ(manager.achievementObjects[4]->nameText->str(), "？？？");
    // Granting what the file already holds changes nothing: no pop-up is queued, and the count of
    // grants stays at zero.
    manager.GetAchievement(Achievement::JPチャレンジャー);
    EXPECT_TRUE(manager.getAchievementList.empty());
    EXPECT_EQ(manager.grantedCount(), 0);
}

}  // namespace
}  // namespace medal::testing
