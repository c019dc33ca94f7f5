/*
 * Takes one ball at a time through a visit to a turning dish. OnCollisionStay claims the ball and
 * sets the shared clunFlag, GoToClun flies the camera over and lets the ball fall, and the pocket
 * that catches it starts PocketTrigger, which plays the outcome, puts the ball back and clears the
 * flag. While the flag is set, StrikeMain holds its launches, its turning parts and its game
 * timers. FixedUpdate keeps the dish turning throughout and drops a lost or stuck ball in again.
 */
#include "strike/StrikeClun.h"

#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "strike/StrikeClunTrigger.h"
#include "strike/StrikeMain.h"
#include "strike/StrikeUI.h"

namespace medal {

namespace {
constexpr float kCameraSeconds = 2.0f;
constexpr float kBeforeCameraSeconds = 2.0f;
// As long as the camera flight, so the ball falls when the camera arrives, about 4 seconds after
// the touch.
constexpr float kBeforeDropSeconds = 2.0f;
constexpr float kBonusPocketWait = 3.0f;
constexpr float kPocketWait = 1.0f;
constexpr float kBackInPlayWait = 5.0f;
constexpr float kLostBelowY = -100.0f;
constexpr float kStuckBelowSwitch = 0.05f;
constexpr int kBonusLover = 4;  // more clun entries than this in one game grant the achievement
constexpr int kSwitchBurst = 40;
constexpr int kBonusBurst = 80;
}  // namespace

void StrikeClun::OddsTextChange() {
    for (StrikeClunTrigger* pocket : clunTriggers) pocket->OddsTextChange();
}

void StrikeClun::FixedUpdate() {
    const float step = Time::fixedDeltaTime();
    // At a physics step of 0.01 s this turns the dish by 0.5 to 0.6 degrees a step.
    rotDirection.y = Random::Range(50.0f, 60.0f);
    rot = EulerToQuat(rotDirection * step);
    clunBody->MoveRotation(clunBody->rotation() * rot);

    GameObject* ball = useLotteryBallBody.get();
    // The flag is common to both cluns; the handle tells whether this one has the ball.
    if (!clunFlag || !ball) return;
    timeout += step;
    Rigidbody* body = ball->GetComponent<Rigidbody>();
    if (body->position().y < kLostBelowY || timeout > STUCK_SECONDS) {
        // A ball that jumped out or lies on a land for good is dropped in again over the dish.
        body->SetVelocity(Vec3{0.0f});
        body->SetAngularVelocity(Vec3{0.0f});
        ball->transform().SetPosition(switchEffect->transform().position() - Vec3{0.0f, kStuckBelowSwitch, 0.0f});
        timeout = 0.0f;
    }
}

void StrikeClun::OnCollisionStay(const Collision& collision) {
    // A lasting contact is reported again and again, and the flag set below lets only the first
    // report through.
    if (clunFlag || !collision.collider.CompareTag("LotteryBall")) return;
    if (!strikeMain->gameFlag) return;
    switchEffect->Emit(kSwitchBurst);
    useLotteryBallBody = ObjectHandle(collision.collider.bodyObject());
    strikeMain->SegmentEnd(collision.collider.bodyObject(),
                           bonusType == BonusType::Red ? StrikeSegment::End::RedCup : StrikeSegment::End::BlueCup);
    clunFlag = true;
    timeout = 0.0f;
    ++strikeMain->tally.clunEntries[static_cast<int>(bonusType)];
    StartRoutine(GoToClun());
    SoundManager::I()->BGM_Stop();
    SoundManager::I()->SE_Play(SE_Code::ダイレクトWIN, 1.0f);
}

// A coroutine does not copy what its reference parameters refer to, so pass values that outlive
// the flight, such as this component's fields.
Routine<> StrikeClun::MoveCamera(const Vec3& at, const Vec3& euler) {
    TweenManager& tweens = TweenManager::I();
    Transform& eye = mainCamera->transform();
    Sequence flight = tweens.NewSequence();
    flight.Append(tweens.Move(eye, at, kCameraSeconds).SetEase(Ease::OutCubic));
    flight.Join(tweens.Rotate(eye, euler, kCameraSeconds).SetEase(Ease::OutCubic));
    co_await Wait(kCameraSeconds);
}

Routine<> StrikeClun::GoToClun() {
    co_await Wait(kBeforeCameraSeconds);
    strikeMain->strikeUI->ShowChanceMessage(bonusType);
    StartRoutine(MoveCamera(cameraAt, cameraEuler));
    // Entries into both cluns add up, and GameStart zeroes them: the fifth in one game grants it.
    if (++strikeMain->bonusTryCount > kBonusLover) AchievementManager::I()->GetAchievement(Achievement::ボーナス大好き);
    SoundManager::I()->BGM_Play(BGM_Code::ストライクボーナスチャンス);
    co_await Wait(kBeforeDropSeconds);
    // On the clun's layer the ball no longer meets the board: it falls through the cup onto the
    // chute that leads to the dish.
    if (GameObject* ball = useLotteryBallBody.get()) ball->GetComponent<Rigidbody>()->SetLayer(clunLayer);
}

Routine<> StrikeClun::PocketTrigger(ClunOdds odds) {
    timeout = 0.0f;
    SoundManager::I()->BGM_Stop();
    StrikeUI& ui = *strikeMain->strikeUI;
    if (IsBonus(odds)) {
        bonusEffect->Emit(kBonusBurst);
        SoundManager::I()->SE_Play(SE_Code::JPポケット, 1.0f);
        co_await Wait(kBonusPocketWait);
        co_await ui.BonusWinAnimation(odds);
    } else {
        SoundManager::I()->SE_Play(SE_Code::JPCポケットイン, 1.0f);
        co_await Wait(kPocketWait);
        co_await ui.ClunWinAnimation(odds);
    }
    ++strikeMain->tally.clunOutcomes;
    // Not awaited: the ball is put back while the camera is still flying.
    StartRoutine(MoveCamera(boardCameraAt, boardCameraEuler));
    if (GameObject* ball = useLotteryBallBody.get()) {
        Rigidbody* body = ball->GetComponent<Rigidbody>();
        body->SetVelocity(Vec3{0.0f});
        body->SetAngularVelocity(Vec3{0.0f});
        ball->transform().SetPosition(strikeMain->ballBody->transform().position());
        // On the clun's layer the ball would fall through the board again.
        body->SetLayer(ballLayer);
        strikeMain->SegmentBegin(*ball);
    }
    // Ends FixedUpdate's watch over the ball and hides the pocket labels, though clunFlag stays
    // set.
    useLotteryBallBody = {};
    switchCollider->SetEnabled(true);
    SoundManager::I()->BGM_Play(BGM_Code::ストライクメイン2);
    for (StrikeClunTrigger* pocket : clunTriggers) pocket->triggerFlag = true;
    co_await Wait(kBackInPlayWait);
    timeout = 0.0f;
    // Cleared last, because this lets launches and both switches work again; until then the
    // returned ball rolls for 5 seconds.
    clunFlag = false;
}

}  // namespace medal
