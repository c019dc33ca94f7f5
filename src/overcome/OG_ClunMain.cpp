/*
 * Runs one lottery from launch to result as a routine, while the physics step turns dish and ring
 * in opposite directions. StartClunLottery raises lotteryFlag, launches the balls and waits;
 * pocket triggers call MultiplierTrigger or RushTrigger, which raise ballCount until it reaches
 * launched_. The routine then starts the rush, or shows the total and ends the game. lotteryFlag
 * gates both the counting and the turning.
 */
#include "overcome/OG_ClunMain.h"

#include <string>

#include "core/DaylyEvent.h"
#include "core/SoundManager.h"
#include "overcome/OG_CameraMove.h"
#include "overcome/OG_UI.h"
#include "overcome/OvercomeMain.h"
#include "overcome/OvercomeRules.h"
#include "overcome/RushChance.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {
constexpr float kFirstSpeedUpAfter = 30.0f;
constexpr float kSpeedUpEvery = 15.0f;
constexpr float kTopSpeed = 6.0f;

// Steps value towards target from either side without overshooting: 5.95 with target 6 and step
// 0.12 gives exactly 6.
float MoveTowards(float value, float target, float maxStep) {
    if (value < target) return value + maxStep >= target ? target : value + maxStep;
    return value - maxStep <= target ? target : value - maxStep;
}
}  // namespace

void OG_ClunMain::SetDishRotation(const Quat& rotation) {
    dishRotation_ = rotation;
    clunBody->MoveRotation(rotation);
}

// The ball from MakeBall must carry a StuckBallRescue, since it is used unchecked. Adding the ball
// to useClunBallList and launched_ is left to the caller.
GameObject& OG_ClunMain::LaunchBall(float rescueAfter) {
    const Vec3 at = clunShootTF->position();
    GameObject& ball = overcomeMain->MakeBall(at);
    StuckBallRescue& rescue = *ball.GetComponent<StuckBallRescue>();
    rescue.startPos = at;
    rescue.floorY = FLOOR_Y;
    rescue.rescueAfter = rescueAfter;
    rescue.Drop(at);
    return ball;
}

Routine<> OG_ClunMain::StartClunLottery() {
    lotteryFlag = true;
    speed = 1.0f;
    time = -1.0f;
    ballCount = 0;
    totalMultiplier = 0;
    launched_ = 0;
    SetDishRotation(AngleAxis(Random::Range(0.0f, 360.0f), {0.0f, 1.0f, 0.0f}));
    ++overcomeMain->tally.clunLotteries;
    co_await Wait(3.0f);

    const int held = static_cast<int>(overcomeMain->holdBallList.size());
    const int balls = OvercomeRules::ClunBalls(held, DaylyEvent::I()->Bonus().overcomeClunExtraBalls);
    OG_UI::PlayLabel(*overcomeMain->og_UI->ballCountText, "ボール\n" + std::to_string(balls) + "個で挑戦!");
    co_await Wait(4.0f);
    overcomeMain->og_UI->ballCountText->gameObject().SetActive(false);

    for (int i = 0; i < balls; ++i) {
        useClunBallList.emplace_back(LaunchBall(RESCUE_AFTER));
        ++launched_;
        ++overcomeMain->tally.clunBallsLaunched;
        SoundManager::I()->SE_Play(SE_Code::ボール発射, 1.0f);
        co_await Wait(Random::Range(1.0f, 1.1f));
    }
    for (const ObjectHandle& h : overcomeMain->holdBallList) {
        if (GameObject* ball = h.get()) gameObject().scene().Destroy(*ball);
    }
    overcomeMain->holdBallList.clear();

    // launched_ is final here because the loop is over; tested earlier, the condition could hold
    // as soon as the first ball was counted.
    co_await WaitUntil([this] { return ballCount >= launched_; });
    lotteryFlag = false;
    co_await Wait(3.0f);

    if (rushFlag) {
        rushChance->StartRoutine(rushChance->StartRushChance());
        DestroyClunBalls();
        rushFlag = false;
        co_return;
    }
    overcomeMain->og_UI->ShowTotal(*overcomeMain->og_UI->clunTotalText, "合計 x" + std::to_string(totalMultiplier));
    co_await Wait(3.5f);
    overcomeMain->cameraMove->CameraMove(OG_CameraMove::CameraPosType::_1stStage);
    overcomeMain->StartRoutine(overcomeMain->GameEnd(true));
    DestroyClunBalls();
    rushFlag = false;
}

void OG_ClunMain::DestroyClunBalls() {
    for (const ObjectHandle& h : useClunBallList) {
        GameObject* ball = h.get();
        if (!ball) continue;
        const StuckBallRescue& rescue = *ball->GetComponent<StuckBallRescue>();
        // The rescue counts live on the ball, so they must reach the tally before Destroy.
        overcomeMain->tally.ballResets[OvercomeTally::ClunBall] += rescue.stuckRescues + rescue.fallRescues;
        gameObject().scene().Destroy(*ball);
    }
    useClunBallList.clear();
}

void OG_ClunMain::MultiplierTrigger(Odds odds) {
    if (!lotteryFlag) return;
    if (IsMultiplier(odds)) {
        const int m = OvercomeRules::ClunMultiplier(odds, launched_);
        overcomeMain->AddMultiplier(m);
        overcomeMain->og_UI->WinOddsAnimationPlay(m, 1);
        totalMultiplier += m;
    }
    ++ballCount;
    ++overcomeMain->tally.clunBallsCounted;
    SoundManager::I()->SE_Play(SE_Code::ステップアップ, 1.0f);
}

// Several balls in the rush pocket still lead to one rush, as rushFlag is just set again, but each
// raises ballCount so that the wait can end.
void OG_ClunMain::RushTrigger() {
    if (!lotteryFlag) return;
    rushFlag = true;
    ++ballCount;
    ++overcomeMain->tally.clunBallsCounted;
    StartRoutine(PocketEffectFlash());
    SoundManager::I()->SE_Play(SE_Code::JPポケット, 1.0f);
}

Routine<> OG_ClunMain::PocketEffectFlash() {
    pocketEffect->SetActive(true);
    co_await Wait(1.5f);
    pocketEffect->SetActive(false);
}

void OG_ClunMain::FixedUpdate() {
    if (!lotteryFlag) return;
    const float step = Time::fixedDeltaTime();
    time += step;
    // time starts at -1, so the first speed-up comes after about 31 seconds of physics steps.
    // Falling back to 15 instead of 0 leaves 15 seconds until the next one.
    if (time > kFirstSpeedUpAfter) {
        time = kSpeedUpEvery;
        StartRoutine(SpeedUp(Random::Range(3.0f, 5.0f)));
    }
    rotDirection_center.y = Random::Range(-50.0f, -40.0f);
    rotDirection_field.y = Random::Range(40.0f, 50.0f);
    // Only the dish scales with speed: a drawn rate of -45 degrees per second becomes -270 at
    // speed 6, while the ring keeps its own rate.
    centerRot = EulerToQuat(rotDirection_center * speed * step);
    fieldRot = EulerToQuat(rotDirection_field * step);
    TurnDish(centerRot);
    ringRotation_ = ringRotation_ * fieldRot;
    fieldBody->MoveRotation(ringRotation_);
}

// speedUpTime includes the climb, which takes about 0.83 seconds from 1 to 6; the fall back at 3
// per second adds about 1.7 seconds after it. With the 3 to 5 seconds drawn in FixedUpdate, one
// run ends before the next is due and they do not compete for speed.
Routine<> OG_ClunMain::SpeedUp(float speedUpTime) {
    while (speedUpTime > 0.0f) {
        speed = MoveTowards(speed, kTopSpeed, kTopSpeed * Time::deltaTime());
        speedUpTime -= Time::deltaTime();
        co_await NextFrame();
    }
    while (speed > 1.01f) {
        speed = MoveTowards(speed, 1.0f, 3.0f * Time::deltaTime());
        co_await NextFrame();
    }
    speed = 1.0f;
}

}  // namespace medal
