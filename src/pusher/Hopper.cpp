/*
 * Works off the medal and ball debts in the saved data, each on its own timer. Both timers run on
 * while payment is held, so the first payment after a long enough wait goes out at once. Each
 * piece is taken from ObjectPooling, deducted from the debt and booked in the ledger.
 */
#include "pusher/Hopper.h"

#include "core/NonAllocUtil.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "pusher/BallRailRenderer.h"
#include "pusher/CameraController.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"

namespace medal {

namespace {
constexpr float kMedalCap = 1.0f;  // the timers stop counting here while payment is held
constexpr float kBallCap = 2.0f;
}  // namespace

void Hopper::Start() {
    const PusherData& pusher = SaveLoad::I()->pusherData;
    // A pending jackpot hides the amount even if medals are owed; it shows again once PayMedals
    // has paid some and still owes more.
    if (pusher.medalPayout <= 0 || pusher.jpFlag) {
        payoutText->gameObject().SetActive(false);
    } else {
        ShowOwed();
    }
}

void Hopper::Update() {
    PayMedals();
    PayBall();
}

void Hopper::PayMedals() {
    if (medal_frame < kMedalCap) {
        medal_frame += Time::deltaTime();
        if (medal_frame < MEDAL_INTERVAL) return;
    } else {
        medal_frame = kMedalCap;
    }
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.medalPayout <= 0 || !pusherMain->cameraController->atTable() || pusher.jpFlag) return;
    const Quat tilt = AngleAxis(OUTLET_TILT, {1.0f, 0.0f, 0.0f});
    for (i = 0; i < 2; ++i) {
        body = &ObjectPooling::I()->CreateMedal(createPos[static_cast<std::size_t>(i)], tilt);
        body->AddForce(body->transform().forward() * PUSH_FORCE, ForceMode::Force);
        --pusher.medalPayout;
        ++pusherMain->ledger.medalsPaid;
        medal_frame = 0.0f;
        // An odd debt ends on a single medal: 3 owed pays 2, then 1, and the debt does not go
        // below zero.
        if (pusher.medalPayout <= 0) break;
    }
    if (pusher.medalPayout <= 0) {
        payoutText->gameObject().SetActive(false);
    } else {
        ShowOwed();
    }
    SoundManager::I()->SE_Play(SE_Code::ペイアウト, 0.7f);
}

void Hopper::PayBall() {
    if (ball_frame < kBallCap) {
        ball_frame += Time::deltaTime();
        if (ball_frame < BALL_INTERVAL) return;
    } else {
        // Unlike the medal timer this one drops back to 1.0, which is still enough to pay, so
        // while payment is held it cycles between 1.0 and about 2.0.
        ball_frame = BALL_INTERVAL;
    }
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.ballPayout <= 0 || !pusherMain->cameraController->atTable() || pusher.jpFlag) return;
    // The rail may have hidden itself since the last ball, so it is shown before the new one is
    // placed.
    ballRailRenderer->gameObject().SetActive(true);
    ObjectPooling::I()->CreateFieldBall(ballCreatePos, kIdentityRotation);
    --pusher.ballPayout;
    ++pusherMain->ballCount;
    ++pusherMain->ledger.ballsPaid;
    ball_frame = 0.0f;
}

void Hopper::ShowOwed() {
    payoutText->gameObject().SetActive(true);
    NonAllocUtil::SetCharNonAlloc(*payoutText, chars, SaveLoad::I()->pusherData.medalPayout, true);
}

}  // namespace medal
