#include <gtest/gtest.h>

#include <string>

#include "core/CoreFixture.h"
#include "core/SaveLoad.h"
#include "core/records/RecordJson.h"
#include "overcome/OG_ClunMain.h"
#include "overcome/OG_UI.h"
#include "overcome/OvercomeMain.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/ui/Text.h"

namespace medal::testing {
namespace {

// The overcome scene as the app runs it, with a ball placed in a pocket where a test says so.
class OvercomeScene : public ::testing::Test {
protected:
    OvercomeScene() : app(folder.path(), SceneType::Overcome) {}
    void SetUp() override { ASSERT_TRUE(app.StepUntil([] { return SaveLoad::I()->allLoadFlag; })); }

    Scene& scene() { return *app.engine().scenes().activeScene(); }
    OvercomeMain& main() { return *scene().FindObjectOfType<OvercomeMain>(); }
    OvercomeData& data() { return SaveLoad::I()->overcomeData; }
    int wallet() { return SaveLoad::I()->wallet.Balance(); }

    // Starts a game and waits for its ball to be shot.
    GameObject& StartGame(int bet = 10) {
        main().og_UI->selectBet = bet;
        main().og_UI->StartButtonPush();
        EXPECT_TRUE(main().gameFlag);
        EXPECT_TRUE(app.StepUntil([this] { return main().useBall.get() != nullptr; }, 3.0f));
        return *main().useBall.get();
    }
    // Puts the ball into the sensor of a stage's pocket ("1stStage/Pocket1").
    void PlaceIn(GameObject& ball, const char* pocketPath) {
        GameObject* pocket = scene().Find(pocketPath);
        ASSERT_NE(pocket, nullptr) << pocketPath;
        ball.GetComponent<StuckBallRescue>()->Drop(pocket->transform().position());
        app.StepFrames(1);
    }
    bool GameOver() { return app.StepUntil([this] { return !main().gameFlag; }, 10.0f); }

    TempFolder folder;
    CoreFixture app;
};

constexpr const char* kHold0 = "1stStage/Pocket1";
constexpr const char* kX1 = "1stStage/Pocket3";
constexpr const char* kOut = "1stStage/Pocket0";

TEST_F(OvercomeScene, AHoldKeepsTheBallAndGivesTheBetBack) {
    const int before = wallet();
    GameObject& ball = StartGame();
    EXPECT_EQ(wallet(), before - 10);
    PlaceIn(ball, kHold0);
    ASSERT_TRUE(GameOver());
    EXPECT_EQ(wallet(), before);
    EXPECT_TRUE(data().holdFlag[0]);
    ASSERT_EQ(main().holdBallList.size(), 1u);
    EXPECT_EQ(main().holdBallList[0].get(), &ball);
    EXPECT_EQ(ball.tag, "Untagged");
    EXPECT_EQ(main().og_UI->holdText->str(), "HOLD\n1");
}

// A hold pocket that holds a ball takes no second: list and flags stay as they were.
TEST_F(OvercomeScene, ASecondBallAtAnOccupiedHoldIsNotHeld) {
    PlaceIn(StartGame(), kHold0);
    ASSERT_TRUE(GameOver());
    GameObject& second = StartGame();
    PlaceIn(second, kHold0);
    app.StepSeconds(0.5f);
    EXPECT_EQ(main().holdBallList.size(), 1u);
    EXPECT_EQ(main().tally.holds, 1);
    EXPECT_EQ(second.tag, "LotteryBall");
    PlaceIn(second, kX1);
    ASSERT_TRUE(GameOver());
    EXPECT_EQ(main().multiplier, 1);
    EXPECT_EQ(main().holdBallList.size(), 1u);
}

TEST_F(OvercomeScene, FiveOutsInARowCountAndPayNothing) {
    const int before = wallet();
    for (int i = 0; i < 5; ++i) {
        PlaceIn(StartGame(), kOut);
        ASSERT_TRUE(GameOver());
    }
    EXPECT_EQ(main().outCount, 5);
    EXPECT_EQ(wallet(), before - 50);
    EXPECT_EQ(main().tally.routes[OvercomeTally::Out], 5);
}

TEST_F(OvercomeScene, ShortOfTheBetTheGameIsPlayedAllIn) {
    SaveLoad::I()->wallet.SetBalance(WalletReason::TopUp, 500);
    StartGame(1000);
    EXPECT_EQ(main().totalBet, 500);
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(main().og_UI->selectBetText->str(), "BET\n500");
}

TEST_F(OvercomeScene, UnderTenMedalsNoGameStarts) {
    SaveLoad::I()->wallet.SetBalance(WalletReason::TopUp, 9);
    main().og_UI->StartButtonPush();
    EXPECT_FALSE(main().gameFlag);
    EXPECT_EQ(wallet(), 9);
    EXPECT_TRUE(main().og_UI->notEnoughMedalsText->gameObject().activeSelf());
}

// A stage ball that lies still outside every pocket goes back to the shooting point.
TEST_F(OvercomeScene, AStageBallLyingStillIsShotAgainAfterThirtySeconds) {
    GameObject& ball = StartGame();
    StuckBallRescue& rescue = *ball.GetComponent<StuckBallRescue>();
    rescue.Drop({1.1f, 0.2f, 0.3f});  // on the floor under the board, out of every pocket's reach
    app.StepSeconds(29.0f);
    EXPECT_EQ(rescue.stuckRescues, 0);
    EXPECT_TRUE(main().gameFlag);
    app.StepSeconds(2.0f);
    EXPECT_EQ(rescue.stuckRescues, 1);
    // Shot again, it finds a pocket by itself.
    ASSERT_TRUE(app.StepUntil([this] { return !main().gameFlag; }, 40.0f));
    EXPECT_EQ(main().tally.ballResets[OvercomeTally::StageBall], 1);
}

// The app closed mid-game: the stake is spent, the held balls come back where they were saved.
TEST_F(OvercomeScene, ARestartKeepsTheHoldsAsSaved) {
    PlaceIn(StartGame(), kHold0);
    ASSERT_TRUE(GameOver());
    StartGame();
    const int during = wallet();
    app.LoseFocus();
    OvercomeData saved;
    ASSERT_TRUE(ReadRecord(saved, folder.Read(SaveLoad::OVERCOME_DATA)).ok());
    EXPECT_EQ(saved.holdFlag, (std::array<bool, 3>{true, false, false}));
    MyData player;
    ASSERT_TRUE(ReadRecord(player, folder.Read(SaveLoad::MY_DATA)).ok());
    EXPECT_EQ(player.haveMedal, during);
    // Entered again, the scene lays the saved held ball back in its pocket, with no game running.
    app.engine().scenes().LoadScene(static_cast<int>(SceneType::Overcome));
    app.engine().scenes().ApplyPendingLoad();
    app.StepFrames(2);
    EXPECT_EQ(main().holdBallList.size(), 1u);
    EXPECT_FALSE(main().gameFlag);
    EXPECT_EQ(wallet(), during);
}

}  // namespace
}  // namespace medal::testing
