/*
 * Starts the app in the strike scene and reaches into it for tests. Load comes first: it boots,
 * waits up to 5 seconds for the save's load flag, then lets 30 more frames pass. The accessors
 * search the active scene on each call and dereference the result, so they need that loaded scene.
 */
#include "StrikeSceneFixture.h"

#include <gtest/gtest.h>

#include "core/SceneType.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeGameRewardAd.h"
#include "strike/StrikeMain.h"
#include "strike/StrikeUI.h"

namespace medal::test {

StrikeSceneFixture::StrikeSceneFixture(DaylyEvent::Week today) : AppDriver(20270103, 60.0f), day(today) {
    StrikeGameRewardAd::ResetRewardCount();
    // The clock holds a reference to the member, so changing it later changes the weekday the game
    // reads.
    FixWeekday(day);
}

StrikeSceneFixture::~StrikeSceneFixture() { StrikeGameRewardAd::ResetRewardCount(); }

void StrikeSceneFixture::Load() {
    Boot(folder_.path(), SceneType::Strike, beforeScene);
    // The weekday is looked up on the title; a game started straight in the scene reads it now.
    DaylyEvent::I()->week = day;
    StepUntil([this] { return save().allLoadFlag; }, 5.0f);
    StepFrames(30);
}

StrikeMain& StrikeSceneFixture::main() { return *engine().scenes().activeScene()->FindObjectOfType<StrikeMain>(); }
StrikeUI& StrikeSceneFixture::ui() { return *engine().scenes().activeScene()->FindObjectOfType<StrikeUI>(); }

void StrikeSceneFixture::StartGame() {
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(StepUntil([this] { return main().gameFlag; }, 2.0f));
}

GameObject& StrikeSceneFixture::AddBall(const Vec3& at) {
    StrikeMain& m = main();
    GameObject& ball = m.gameObject().scene().Instantiate(m.ballPrefab);
    ball.transform().SetPosition(at);
    ball.SetActive(true);
    m.useBallList.push_back(ObjectHandle(ball));
    return ball;
}

}  // namespace medal::test
