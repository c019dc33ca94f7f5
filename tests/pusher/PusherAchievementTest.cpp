/*
 * Checks when the pusher table grants three of its achievements. One test walks the app from the
 * title to the table; the other sets wallet and play time on a table directly, first with an event
 * holding it and then without. Both step frames and then ask the AchievementManager singleton what
 * has been granted.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/CoreFixture.h"
#include "core/FadeManager.h"
#include "frontend/AchievementManager.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

bool Has(Achievement a) { return AchievementManager::I()->Has(a); }

TEST(PusherAchievements, TheWelcomeIsGrantedOnceTheFadeFromTheTitleIsOver) {
    testing::TempFolder folder;
    testing::CoreFixture app(folder.path(), SceneType::Title);
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.Press("PusherButton").clicked);
    ASSERT_TRUE(app.StepUntil([&] { return app.activeScene() == SceneType::Pusher; }));
    // The scene is already active while the fade still runs, so this moment shows that arriving
    // alone does not grant the welcome.
    ASSERT_TRUE(FadeManager::I()->fadeFlag);
    EXPECT_FALSE(Has(Achievement::カルミナードへようこそ));
    ASSERT_TRUE(app.StepUntil([] { return !FadeManager::I()->fadeFlag; }));
    app.StepFrames(1);
    EXPECT_TRUE(Has(Achievement::カルミナードへようこそ));
    EXPECT_EQ(AchievementManager::I()->grantedCount(), 1);
}

struct WalletCase {
    int medals;
    int playTime;
    bool rich;
    bool longPlay;
};

class PusherWalletAchievements : public ::testing::TestWithParam<WalletCase> {};

TEST_P(PusherWalletAchievements, AreGrantedBeyondTheirLimitsWhileNoEventHoldsTheTable) {
    SaveFolder folder;
    TableFixture table(folder.path());
    table.main().eventFlag = true;  // a chance owns the table: the checks wait
    table.wallet() = GetParam().medals;
    table.save().mydata.playTime = GetParam().playTime;
    table.StepFrames(3);
    EXPECT_FALSE(Has(Achievement::大富豪));
    EXPECT_FALSE(Has(Achievement::まだ遊び足りない));
    table.main().eventFlag = false;
    table.StepFrames(2);
    EXPECT_EQ(Has(Achievement::大富豪), GetParam().rich);
    EXPECT_EQ(Has(Achievement::まだ遊び足りない), GetParam().longPlay);
}

// The rows sit on both sides of each limit: 999999 medals miss and 1000000 qualify, 35999 of play
// time misses and 36000 qualifies. The mixed rows show that neither limit depends on the other.
INSTANTIATE_TEST_SUITE_P(Limits, PusherWalletAchievements,
                         ::testing::Values(WalletCase{999999, 35999, false, false},
                                           WalletCase{1000000, 35999, true, false},
                                           WalletCase{999999, 36000, false, true},
                                           WalletCase{1000000, 36000, true, true}));

}  // namespace
}  // namespace medal
