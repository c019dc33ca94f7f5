#include <gtest/gtest.h>

#include <string>

#include "core/ChanceMessage.h"
#include "core/CoreFixture.h"
#include "ads/AdManager.h"
#include "core/SaveLoad.h"
#include "frontend/AchievementManager.h"
#include "core/records/RecordJson.h"
#include "overcome/OG_ClunMain.h"
#include "overcome/OG_UI.h"
#include "online/RankingUploader.h"
#include "overcome/OvercomeMain.h"
#include "overcome/OvercomePocketTrigger.h"
#include "overcome/OvercomeRules.h"
#include "overcome/RushChance.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"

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
    EXPECT_TRUE(AchievementManager::I()->Has(Achievement::OUTに愛される));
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

Text& LabelOf(Scene& scene, const char* pocketPath) {
    return *scene.Find(pocketPath)->GetComponent<OvercomePocketTrigger>()->oddsText;
}

// Each stage pocket's label names its kind and stays on it; a taken hold's label goes, the
// others stay.
TEST_F(OvercomeScene, PocketLabelsNameTheirKindAndATakenHoldsLabelGoes) {
    app.StepFrames(1);
    EXPECT_EQ(LabelOf(scene(), kHold0).str(), "HOLD");
    EXPECT_EQ(LabelOf(scene(), kOut).str(), "OUT");
    EXPECT_EQ(LabelOf(scene(), kX1).str(), "x1");
    EXPECT_TRUE(LabelOf(scene(), kHold0).enabled());
    PlaceIn(StartGame(), kHold0);
    ASSERT_TRUE(GameOver());
    app.StepFrames(1);
    EXPECT_FALSE(LabelOf(scene(), kHold0).enabled());
    EXPECT_TRUE(LabelOf(scene(), kOut).enabled());
}

// The rush played through its component: from the eleventh pocket on a pocket pays double, and
// the out ends the rush with its total and repeats shown.
TEST_F(OvercomeScene, TheRushPaysDoubleAfterTenRepeatsAndItsOutEndsIt) {
    RushChance& rush = *scene().FindObjectOfType<RushChance>();
    rush.StartRoutine(rush.StartRushChance());
    app.StepFrames(2);
    EXPECT_TRUE(ChanceMessage::I()->mainText->gameObject().activeSelf());
    EXPECT_EQ(ChanceMessage::I()->mainText->gameObject().GetComponent<Text>()->str(), "RUSH\nCHANCE");
    rush.repeatedEvents = 9;
    auto pocket = [&](Odds odds) {
        const int before = main().multiplier;
        rush.triggerFlag = true;
        rush.StartRoutine(odds == Odds::Out ? rush.OutTrigger() : rush.MultiplierTrigger(odds));
        app.StepFrames(1);
        return main().multiplier - before;
    };
    const int tenth = pocket(Odds::_X2);
    EXPECT_EQ(tenth, 2);
    EXPECT_EQ(pocket(Odds::_X2), 2 * tenth);
    EXPECT_EQ(pocket(Odds::Out), 12);
    EXPECT_EQ(rush.repeatedEvents, 12);
    EXPECT_FALSE(rush.lotteryFlag);
    // No continue is offered after a long rush: the total shows and the game ends.
    ASSERT_TRUE(app.StepUntil([this] { return main().og_UI->rushEndText->gameObject().activeSelf(); }, 5.0f));
    EXPECT_EQ(main().og_UI->rushEndText->str(), "合計 x" + std::to_string(rush.totalMultiplier) + "\n12連チャン!");
    EXPECT_EQ(rush.totalMultiplier, 2 + 4 + 12);
    EXPECT_EQ(main().tally.retriesOffered, 0);
}

// A clun ball lying still outside every pocket is dropped again after 15 s, so the lottery and
// the game end; a game that reached the clun asks for an interstitial, a stage game does not.
TEST_F(OvercomeScene, AClunBallLyingStillIsDroppedAgainAndTheClunGameEndsWithAnInterstitial) {
    const int asked = AdManager::I()->interstitialRequests;
    PlaceIn(StartGame(), kOut);
    ASSERT_TRUE(GameOver());
    EXPECT_EQ(AdManager::I()->interstitialRequests, asked);

    PlaceIn(StartGame(), "2ndStage/Pocket2");  // the second stage's next pocket leads to the clun
    OG_ClunMain& clun = *main().clunMain;
    ASSERT_TRUE(app.StepUntil([&clun] { return !clun.useClunBallList.empty() && clun.useClunBallList[0].get(); }, 15.0f));
    StuckBallRescue& rescue = *clun.useClunBallList[0].get()->GetComponent<StuckBallRescue>();
    rescue.Drop({1.1f, 0.2f, 0.3f});  // on the floor under the board, out of every pocket's reach
    app.StepSeconds(14.0f);
    EXPECT_EQ(rescue.stuckRescues, 0);
    app.StepSeconds(2.0f);
    EXPECT_EQ(rescue.stuckRescues, 1);
    ASSERT_TRUE(app.StepUntil([this] { return !main().gameFlag; }, 120.0f));
    EXPECT_EQ(main().tally.clunBallsCounted, main().tally.clunBallsLaunched);
    EXPECT_GE(main().tally.ballResets[OvercomeTally::ClunBall], 1);
    EXPECT_EQ(AdManager::I()->interstitialRequests, asked + 1);
}

struct UploadCase {
    int multiplier;
    const char* userName;
    bool due;
};

class OvercomeUpload : public OvercomeScene, public ::testing::WithParamInterface<UploadCase> {};

// A named player's game of x30 or more goes into the ranking; the bet controls come back once
// the upload window has closed.
TEST_P(OvercomeUpload, AGameOfThirtyTimesOrMoreWithANameGoesToTheRanking) {
    SaveLoad::I()->mydata.userName = GetParam().userName;
    StartGame();
    main().AddMultiplier(GetParam().multiplier);
    main().StartRoutine(main().GameEnd(false));
    app.StepFrames(2);
    EXPECT_EQ(main().rankingUploader->uploadFlg, GetParam().due);
    EXPECT_EQ(main().og_UI->betControllObj->activeSelf(), !GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Games, OvercomeUpload,
                         ::testing::Values(UploadCase{29, "player", false}, UploadCase{30, "player", true},
                                           UploadCase{30, "", false}),
                         [](const ::testing::TestParamInfo<UploadCase>& info) {
                             return "x" + std::to_string(info.param.multiplier) + (*info.param.userName ? "Named" : "Unnamed");
                         });

bool Has(Achievement a) { return AchievementManager::I()->Has(a); }

// The overcome game's own achievements, each from the play that earns it.
TEST_F(OvercomeScene, TheGamesAchievementsComeFromTheirPlay) {
    ASSERT_TRUE(app.StepUntil([] { return Has(Achievement::カルミナードへようこそ); }, 5.0f));

    for (const char* hold : {kHold0, "1stStage/Pocket4"}) {
        PlaceIn(StartGame(), hold);
        ASSERT_TRUE(GameOver());
    }
    EXPECT_FALSE(Has(Achievement::ホールドマニア));
    PlaceIn(StartGame(), "1stStage/Pocket6");
    ASSERT_TRUE(GameOver());
    EXPECT_TRUE(Has(Achievement::ホールドマニア));

    StartGame();
    main().AddMultiplier(99);
    main().StartRoutine(main().GameEnd(false));
    app.StepFrames(2);
    EXPECT_FALSE(Has(Achievement::オーバーカムフィーバー));
    StartGame();
    main().AddMultiplier(100);
    main().StartRoutine(main().GameEnd(false));
    app.StepFrames(2);
    EXPECT_TRUE(Has(Achievement::オーバーカムフィーバー));

    RushChance& rush = *scene().FindObjectOfType<RushChance>();
    rush.repeatedEvents = 19;
    rush.triggerFlag = true;
    rush.StartRoutine(rush.MultiplierTrigger(Odds::_X1));
    app.StepSeconds(3.5f);
    EXPECT_EQ(rush.repeatedEvents, 20);
    EXPECT_TRUE(Has(Achievement::大連チャン));
}

}  // namespace
}  // namespace medal::testing
