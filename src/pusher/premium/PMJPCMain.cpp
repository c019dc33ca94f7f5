#include "pusher/premium/PMJPCMain.h"

#include <algorithm>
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
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/PusherGameRewardAd.h"
#include "pusher/PusherMain.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/premium/PMJPCTrigger.h"
#include "pusher/premium/PremiumJackpotLayout.h"

namespace medal {

namespace {
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kCountCap = 99999;   // the records' jackpot counters stop here
constexpr int kManyPockets = 9;    // more pocket entries than this earn 球数無双
constexpr int kBigJackpot = 9999;  // a premium jackpot above this earns 無双の嵐
constexpr int kFirstStep = 50;
constexpr int kSecondStep = 100;
constexpr int kSaturdayShots = 7;
constexpr int kShots = 5;
constexpr float kCountSeconds = 1.0f;
constexpr float kStepScale = 2.0f;  // a ladder step stamps in from this size
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Fade(CanvasGroup* group, float alpha, float seconds) {
    TweenManager::I().Value(group, group->alpha, alpha, seconds, [group](float a) { group->alpha = a; });
}

std::size_t KindIndex(PMJPCMain::Odds odds) {
    switch (odds) {
        case PMJPCMain::Odds::JP: return 0;
        case PMJPCMain::Odds::PLUS2: return 1;
        case PMJPCMain::Odds::_10: return 2;
        case PMJPCMain::Odds::_50: return 3;
        case PMJPCMain::Odds::_100: return 4;
    }
    return 2;
}
}  // namespace

void PMJPCMain::Start() {
    startPos = ballBody->transform().position();
    rescue->startPos = startPos;
    rescue->PutAway();
    // Between chances the table's physics carries none of the ring's bodies.
    fieldObj->SetActive(false);
    returnZone->SetEnabled(false);
    turningDish->minRate = kPMJPCLayout.rotMin;
    turningDish->maxRate = kPMJPCLayout.rotMax;
    turningDish->changeEvery = std::numeric_limits<float>::infinity();  // this ring never changes speed
}

void PMJPCMain::FixedUpdate() {
    if (!lotteryFlag || !ballInPlay_) return;
    time += Time::fixedDeltaTime();
    if (time > kPMJPCLayout.reserveAfter) {
        // A ball that found no pocket for so long is served again, and the pockets take it: a
        // ball that never passed the return zone again would otherwise hold the chance for ever.
        rescue->Drop(startPos);
        time = 0.0f;
        triggerFlag = true;
    }
}

void PMJPCMain::LateUpdate() {
    const bool shown = pusherMain->cameraController->currentPosType == CameraController::CameraPositionType::PJPChance;
    if (chanceView->activeSelf() != shown) chanceView->SetActive(shown);
    if (!shown) return;
    const Vec3 centre = ringBody->transform().position();
    const Quat rot = ringBody->transform().rotation();
    for (PMJPCTrigger* pocket : pmjpcTriggers) {
        Transform& label = pocket->oddsText->transform();
        const Vec3 screen = mainCamera->WorldToScreenPoint(centre + rot * pocket->labelOffset);
        label.localPosition = {screen.x - 360.0f, screen.y - 640.0f, 0.0f};
        label.localScale = screen.z > 0.0f ? Vec3(1.0f) : Vec3(0.0f);
    }
}

void PMJPCMain::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("LotteryBall")) triggerFlag = true;
}

void PMJPCMain::ResetBall() {
    ballInPlay_ = false;
    rescue->PutAway();
}

Routine<> PMJPCMain::LotteryStart() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    numberOfTimes = 0;
    totalWin = 0;
    shownWin_ = 0;
    lotteryFlag = true;
    endFlag = false;
    endStarted_ = false;
    triggerFlag = true;
    ballCount = DaylyEvent::I()->week == Week::Saturday ? kSaturdayShots : kShots;
    jpStep = 0;
    speed = Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    // Every chance finds the ring at a fresh angle. Drawn here rather than when the scene is
    // built, so a table that never reaches the ring plays the same draws as before it existed.
    ringBody->transform().SetRotation(ringBody->transform().rotation() * AngleAxis(Random::Range(0.0f, 360.0f), kUp));
    fieldObj->SetActive(true);
    returnZone->SetEnabled(true);
    turningDish->StartTurning();
    turningDish->rotSpeed = speed;
    ++pusherMain->tally.pmjpChances;

    pusher.premiumJP = SaveLoad::I()->optionData.premiumJP_InitValue;
    jpValueText->SetText(std::to_string(pusher.premiumJP));
    totalWinText->SetText(std::to_string(totalWin));
    PusherGameRewardAd::activeFlg = true;
    canvasGroup->gameObject().SetActive(true);
    Fade(canvasGroup, 1.0f, 1.0f);
    for (Image* step : jpStepImages) {
        TweenManager::I().Kill(step);
        TweenManager::I().Kill(&step->transform());
        step->color = kGrey;
        step->transform().localScale = Vec3(kStepScale, kStepScale, 1.0f);
    }
    AchievementManager::I()->GetAchievement(Achievement::PMJPチャレンジャー);
    co_await pusherMain->sevenWait;
    StartRoutine(pusherMain->jpChanceUI->StartAnimationPlay());
    time = 0.0f;
    ballInPlay_ = true;
    rescue->Drop(startPos);
}

void PMJPCMain::PocketIn(PMJPCTrigger& pocket) {
    // Only a ball in play that has come round through the return zone counts, and none once the
    // chance is decided.
    if (!triggerFlag || !lotteryFlag || endFlag || !ballInPlay_) return;
    triggerFlag = false;
    time = 0.0f;
    ++numberOfTimes;
    ballBody->SetVelocity(Vec3(0.0f));
    ++pusherMain->tally.pmjpPockets[KindIndex(pocket.odds)];
    switch (pocket.odds) {
        case Odds::JP: StartRoutine(JPTrigger()); break;
        case Odds::PLUS2: StartRoutine(BallPlusTrigger()); break;
        default: StartRoutine(MedalWinTrigger(pocket.odds)); break;
    }
}

void PMJPCMain::BallAtRest() {
    if (!lotteryFlag || !ballInPlay_) return;
    rescue->Drop(startPos);
}

void PMJPCMain::AddToTotal(int target) {
    totalWin = std::min(target, MAX_WIN);
    CountUp();
}

void PMJPCMain::CountUp() {
    // Hits in quick succession each add at once; the panel counts from what it shows to the latest total.
    TweenManager& tweens = TweenManager::I();
    tweens.Kill(&shownWin_);
    Text* text = totalWinText;
    tweens.Value(&shownWin_, static_cast<float>(shownWin_), static_cast<float>(totalWin), kCountSeconds, [this, text](float v) {
        shownWin_ = static_cast<int>(v);
        text->SetText(std::to_string(shownWin_));
    });
}

void PMJPCMain::Finish(bool lastShot) {
    lotteryFlag = false;
    endFlag = true;
    turningDish->StopTurning();
    SoundManager::I()->BGM_Stop();
    if (lastShot) SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);

    // Decided here, at once and saved: an end of the app during the closing animations neither
    // loses the win nor pays it twice.
    PusherData& pusher = SaveLoad::I()->pusherData;
    MyData& data = SaveLoad::I()->mydata;
    AchievementManager& achievements = *AchievementManager::I();
    if (numberOfTimes > kManyPockets) achievements.GetAchievement(Achievement::球数無双);
    if (jpStep < STEPS) {
        pusher.medalPayout += totalWin;
        SaveLoad::I()->AllSave();
        return;
    }
    data.premiumJP_Max = std::max(data.premiumJP_Max, totalWin);
    data.premiumJP_Count = std::min(data.premiumJP_Count + 1, kCountCap);
    Jackpot::Commit(*pusherMain, JPType::Premium, totalWin);
    achievements.GetAchievement(Achievement::プレミアムジャックポット);
    if (totalWin > kBigJackpot) achievements.GetAchievement(Achievement::無双の嵐);
}

Routine<> PMJPCMain::JPTrigger() {
    const PusherData& pusher = SaveLoad::I()->pusherData;
    const int s = jpStep;
    jpStep = s + 1;
    const int step = jpStep;  // this hit's ladder step: later hits may climb on meanwhile
    int target = totalWin;
    if (s == 0) {
        target += kFirstStep;
    } else if (s == 1) {
        target += kSecondStep;
    } else {
        target += pusher.premiumJP;
        jpEffect->Emit(80);
        SoundManager::I()->SE_Play(SE_Code::JPポケット, 1.0f);
        if (step == STEPS) {
            SoundManager::I()->BGM_Stop();
            SoundManager::I()->BGM_FallBehindPlay(BGM_Code::PMJPC2, 1.0f);
            MaterialManager::I()->SetFieldFrameColor(SaveLoad::I()->optionData.fieldFrameColor, 0.5f);
        }
    }
    AddToTotal(target);
    if (step >= STEPS && target >= MAX_WIN) Finish(true);
    co_await pusherMain->oneWait;
    if (step <= STEPS) StartRoutine(StepAnimationPlay(step));
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
    co_await pusherMain->threeWait;
    if (endFlag) {
        StartEndOnce();
    } else {
        BallCountAnimationPlay();
    }
}

Routine<> PMJPCMain::BallPlusTrigger() {
    ++ballCount;
    co_await pusherMain->oneWait;
    SoundManager::I()->SE_Play(SE_Code::ボール追加, 1.0f);
    co_await pusherMain->threeWait;
    // A medal pocket may have ended the chance meanwhile; then its own routine closes it.
    if (!endFlag) BallCountAnimationPlay();
}

Routine<> PMJPCMain::MedalWinTrigger(Odds odds) {
    const int target = totalWin + static_cast<int>(odds);
    --ballCount;
    ++pusherMain->tally.pmjpShots;
    AddToTotal(target);
    if (ballCount <= 0) {
        Finish(true);
    } else if (target >= MAX_WIN) {
        Finish(false);
    }
    co_await pusherMain->oneWait;
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
    co_await pusherMain->threeWait;
    if (endFlag) {
        StartEndOnce();
    } else {
        BallCountAnimationPlay();
    }
}

void PMJPCMain::StartEndOnce() {
    // Two pocket routines may both see the end; the chance closes once.
    if (endStarted_) return;
    endStarted_ = true;
    StartRoutine(EndChance());
}

Routine<> PMJPCMain::StepAnimationPlay(int step) {
    Image* image = jpStepImages[static_cast<std::size_t>(step - 1)];
    TweenManager& tweens = TweenManager::I();
    Sequence stamp = tweens.NewSequence()
                         .Append(tweens.Scale(image->transform(), 1.0f, 1.0f).SetEase(Ease::OutCubic))
                         .Join(tweens.ToAlpha(image, [image] { return image->color; }, [image](const Color& c) { image->color = c; },
                                              1.0f, 1.0f)
                                   .SetEase(Ease::OutCubic));
    co_await WaitWhile([stamp] { return stamp.IsPlaying(); });
    stepEffects[static_cast<std::size_t>(step - 1)]->Emit(40);
    // The lit step blinks between grey and white until the chance ends.
    tweens.ToColor(image, [image] { return image->color; }, [image](const Color& c) { image->color = c; }, kWhite, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    SoundManager::I()->SE_Play(SE_Code::ステップアップ, 1.0f);
}

void PMJPCMain::BallCountAnimationPlay() {
    Text& text = *ballCountText->gameObject().GetComponent<Text>();
    text.SetText("残り" + std::to_string(ballCount) + "回");
    ballCountText->gameObject().SetActive(true);
    ballCountText->Play();
}

Routine<> PMJPCMain::EndChance() {
    const PusherData& pusher = SaveLoad::I()->pusherData;
    JPChanceUI& screen = *pusherMain->jpChanceUI;
    ballCountText->gameObject().SetActive(false);
    if (jpStep < STEPS) {
        screen.MedalWinAnimationsPlay(totalWin);
        co_await pusherMain->eightWait;
    } else {
        co_await screen.JackpotAnimationsPlay(JPType::Premium, totalWin);
    }
    co_await pusherMain->oneWait;
    if (pusher.jpFlag) pusherMain->jackpot->StartPayout();
    SaveLoad::I()->AllSave();
    AdManager::I()->ShowInterstitial();
    pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::Pusher);
    Fade(canvasGroup, 0.0f, 1.0f);
    for (Image* step : jpStepImages) TweenManager::I().Kill(step);
    co_await pusherMain->fourWait;
    ResetBall();
    screen.HideAll();
    fieldObj->SetActive(false);
    returnZone->SetEnabled(false);
    canvasGroup->gameObject().SetActive(false);
    pusherMain->eventFlag = false;
    pusherMain->lotteryFlag = false;
}

}  // namespace medal
