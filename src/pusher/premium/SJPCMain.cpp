#include "pusher/premium/SJPCMain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ads/AdManager.h"
#include "core/DaylyEvent.h"
#include "core/MaterialManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/PusherGameRewardAd.h"
#include "pusher/PusherMain.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/premium/SJPCTrigger.h"

namespace medal {

namespace {
using Cam = CameraController::CameraPositionType;
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kCountCap = 99999;  // the records' jackpot counter stops here
constexpr int kPoolCap = 9999;    // medal wins never feed the pool past this
constexpr int kBigJackpot = 9999;  // a super jackpot above this is a mighty blow

std::size_t OutcomeIndex(SJPCOdds odds) {
    switch (odds) {
        case SJPCOdds::_100: return 1;
        case SJPCOdds::_200: return 2;
        case SJPCOdds::_300: return 3;
        default: return 0;
    }
}
}  // namespace

Color SJPCMain::MultiplierColor(int multi) {
    switch (multi) {
        case 2: return {0.0f, 1.0f, 0.0f, 1.0f};
        case 3: return {1.0f, 0.0f, 0.0f, 1.0f};
        case 4: return {0.5f, 0.0f, 1.0f, 1.0f};
        default: return {0.0f, 0.5f, 1.0f, 1.0f};
    }
}

void SJPCMain::Start() {
    startPos = ballBody->transform().position();
    rescue->startPos = startPos;
    rescue->PutAway();
    // Between chances the table's physics carries none of the rings' bodies.
    fieldObj->SetActive(false);
    const SuperJackpotLayout& L = kSJPCLayout;
    for (const auto& [dish, ring] : {std::pair{outRing, &L.outer}, std::pair{inRing, &L.inner}}) {
        dish->minRate = ring->minRate;
        dish->maxRate = ring->maxRate;
        dish->changeEvery = std::numeric_limits<float>::infinity();  // these rings never speed up
    }
    // The close cubes follow the weekday the scene started on, for the whole scene.
    const bool shown = DaylyEvent::I()->Bonus().sjpcCloseCubesShown;
    for (GameObject* cube : closeCubeObjects) cube->SetActive(shown);
}

void SJPCMain::SetTurning(bool turning) {
    lotteryFlag = turning;
    for (TurningDish* dish : {outRing, inRing}) {
        if (!turning) {
            dish->StopTurning();
        } else if (!dish->turning()) {
            dish->StartTurning();
        }
    }
    outRing->rotSpeed = kSJPCLayout.outer.turn * rotSpeed;
    inRing->rotSpeed = kSJPCLayout.inner.turn * rotSpeed;
}

void SJPCMain::FixedUpdate() {
    if (!lotteryFlag) return;
    const SuperJackpotLayout& L = kSJPCLayout;
    time += Time::fixedDeltaTime();
    rotSpeed = time > L.slowerAfter ? 0.5f : time > L.slowAfter ? 0.75f : 1.0f;
    outRing->rotSpeed = L.outer.turn * rotSpeed;
    inRing->rotSpeed = L.inner.turn * rotSpeed;
    MaterialManager::I()->RainbowScroll();
}

void SJPCMain::LateUpdate() {
    const Cam at = pusherMain->cameraController->currentPosType;
    const bool shown = at == Cam::SJPChance_Out || at == Cam::SJPChance_In;
    if (chanceView->activeSelf() != shown) chanceView->SetActive(shown);
    if (!shown) return;
    const auto place = [this](SJPCTrigger& pocket) {
        const Transform& ring = pocket.ring->transform();
        Transform& label = pocket.oddsText->transform();
        const Vec3 screen = mainCamera->WorldToScreenPoint(ring.position() + ring.rotation() * pocket.labelOffset);
        label.localPosition = {screen.x - 360.0f, screen.y - 640.0f, 0.0f};
        label.localScale = screen.z > 0.0f ? Vec3(1.0f) : Vec3(0.0f);
    };
    for (SJPCTrigger* pocket : sjpcTriggers_outSide) place(*pocket);
    for (SJPCTrigger* pocket : sjpcTriggers_inSide) place(*pocket);
}

void SJPCMain::ShootBall() {
    ballInPlay_ = true;
    handingOver_ = false;
    rescue->startPos = startPos;
    rescue->Drop();
}

void SJPCMain::ResetBall() {
    ballInPlay_ = false;
    handingOver_ = false;
    rescue->startPos = startPos;
    rescue->PutAway();
}

void SJPCMain::ShowPoolOnOffer() {
    Text& value = *sjpValueText->gameObject().GetComponent<Text>();
    value.SetText(std::to_string(SaveLoad::I()->pusherData.superJP * multiplier));
    sjpValueText->Play();
}

Routine<> SJPCMain::LotteryStart() {
    // Every jackpot chance brings the rewarded offer back.
    PusherGameRewardAd::activeFlg = true;
    // Every chance finds the rings at fresh angles. Drawn here rather than when the scene is
    // built, so a table that never reaches the rings plays the same draws as before they existed.
    for (Rigidbody* ring : {ringBody1, ringBody2}) {
        ring->transform().SetRotation(ring->transform().rotation() * AngleAxis(Random::Range(0.0f, 360.0f), kUp));
    }
    fieldObj->SetActive(true);
    // A multiplier belongs to one chance: the next starts again from 1.
    multiplier = 1;
    rotSpeed = 1.0f;
    time = 0.0f;
    SetTurning(true);
    multiText->gameObject().SetActive(false);
    for (SJPCTrigger* pocket : sjpcTriggers_inSide) pocket->ResetText();
    ShowPoolOnOffer();
    ++pusherMain->tally.sjpStarted;
    AchievementManager::I()->GetAchievement(Achievement::SJPチャレンジャー);
    co_await pusherMain->sevenWait;
    StartRoutine(jpChanceUI->StartAnimationPlay());
    ShootBall();
}

void SJPCMain::PocketIn(SJPCTrigger& pocket) {
    if (IsMultiplier(pocket.odds)) {
        // The ball goes on: from here a lost ball is served on the inner ring.
        handingOver_ = true;
        rescue->Pass(innerStartPos);
        ++pusherMain->tally.sjpMultipliers[static_cast<std::size_t>(pocket.odds) - 1];
        StartRoutine(MulriTrigger(pocket.odds));
        return;
    }
    ballInPlay_ = false;
    rescue->Resolve();
    rotSpeed = 0.0f;
    SetTurning(false);
    SoundManager::I()->BGM_Stop();
    ++pusherMain->tally.sjpOutcomes[OutcomeIndex(pocket.odds)];
    if (pocket.odds == Odds::SJP) {
        StartRoutine(JPTrigger());
    } else {
        StartRoutine(MedalWinTrigger(pocket.odds));
    }
}

void SJPCMain::KickToInnerRing() {
    const SuperJackpotLayout& L = kSJPCLayout;
    const Vec3 from = ballBody->position() + Vec3(0.0f, L.kickLift, 0.0f);
    ballBody->transform().SetPosition(from);
    const Vec3 centre = ringBody2->transform().position();
    Vec3 out = from - centre;
    out.y = 0.0f;
    out = glm::length(out) > 1e-4f ? glm::normalize(out) : Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 to = centre + out * L.kickToRadius + Vec3(0.0f, L.kickToHeight, 0.0f);
    // The lob under gravity that tops out at the apex and comes down on `to`.
    const float g = L.gravity;
    const float rise = std::max(0.0f, ringBody1->transform().position().y + L.kickApex - from.y);
    const float up = std::sqrt(2.0f * g * rise);
    const float flight = (up + std::sqrt(std::max(0.0f, up * up - 2.0f * g * (to.y - from.y)))) / g;
    Vec3 across = (to - from) / std::max(flight, 0.05f);
    across.y = up;
    ballBody->SetVelocity(across);
    ballBody->SetAngularVelocity(Vec3(0.0f));
}

Routine<> SJPCMain::MulriTrigger(Odds odds) {
    const SuperJackpotLayout& L = kSJPCLayout;
    time = L.multiplierTime;
    rotSpeed = 1.0f;
    multiplier = static_cast<int>(odds);
    multiText->gameObject().SetActive(true);
    multiText->SetText("X" + std::to_string(multiplier));
    multiText->color = MultiplierColor(multiplier);
    for (SJPCTrigger* pocket : sjpcTriggers_inSide) pocket->ChangeText(multiplier);
    ShowPoolOnOffer();
    pusherMain->cameraController->CameraMove(Cam::SJPChance_In);
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
    co_await pusherMain->oneWait;
    if (!lotteryFlag) co_return;
    KickToInnerRing();
    handingOver_ = false;
}

Routine<> SJPCMain::JPTrigger() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    const OptionData& options = SaveLoad::I()->optionData;
    MyData& data = SaveLoad::I()->mydata;
    const int value = pusher.superJP * multiplier;
    // The pool, the records and the pending jackpot change together and are saved at once: an
    // end of the app during the animations neither loses the jackpot nor pays the pool twice.
    pusher.superJP = options.superJP_InitValue;
    data.superJP_Max = std::max(data.superJP_Max, value);
    data.superJP_Count = std::min(data.superJP_Count + 1, kCountCap);
    Jackpot::Commit(*pusherMain, JPType::Super, value);
    AchievementManager& achievements = *AchievementManager::I();
    achievements.GetAchievement(Achievement::スーパージャックポット);
    if (value > kBigJackpot) achievements.GetAchievement(Achievement::渾身の一撃);

    jpEffect->Emit(80);
    SoundManager::I()->SE_Play(SE_Code::JPポケット, 1.0f);
    MaterialManager::I()->SetFieldFrameColor(options.fieldFrameColor, 0.5f);
    co_await pusherMain->threeWait;
    co_await jpChanceUI->JackpotAnimationsPlay(JPType::Super, value);
    StartRoutine(EndChance());
}

Routine<> SJPCMain::MedalWinTrigger(Odds odds) {
    PusherData& pusher = SaveLoad::I()->pusherData;
    const int win = static_cast<int>(odds) * multiplier;
    // Paid and saved at once: an end of the app during the animations keeps the win.
    pusher.superJP = std::min(pusher.superJP + win / 2, kPoolCap);
    pusher.medalPayout += win;
    SaveLoad::I()->AllSave();
    SoundManager::I()->SE_Play(SE_Code::JPCポケットイン, 1.0f);
    co_await pusherMain->oneWait;
    jpChanceUI->MedalWinAnimationsPlay(win);
    co_await pusherMain->eightWait;
    StartRoutine(EndChance());
}

Routine<> SJPCMain::EndChance() {
    co_await pusherMain->oneWait;
    if (SaveLoad::I()->pusherData.jpFlag) pusherMain->jackpot->StartPayout();
    SaveLoad::I()->AllSave();
    AdManager::I()->ShowInterstitial();
    pusherMain->cameraController->CameraMove(Cam::Pusher);
    co_await pusherMain->fourWait;
    ResetBall();
    SetTurning(false);
    jpChanceUI->HideAll();
    pusherMain->eventFlag = false;
    pusherMain->lotteryFlag = false;
    multiplier = 1;
    multiText->gameObject().SetActive(false);
    for (SJPCTrigger* pocket : sjpcTriggers_outSide) pocket->ResetPocket();
    for (SJPCTrigger* pocket : sjpcTriggers_inSide) {
        pocket->ResetPocket();
        pocket->ResetText();
    }
    // The camera has left: the rings leave the physics world.
    fieldObj->SetActive(false);
}

}  // namespace medal
