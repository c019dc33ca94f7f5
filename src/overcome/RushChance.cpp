/*
 * Runs the rush bonus as routines spread over frames, around a turning dish with one ball in it.
 * StartRushChance sets the scene and waits for the player, then FixedUpdate turns the dish and
 * watches the timers while lotteryFlag is set. SpeedUp closes triggerFlag while the dish is fast
 * and opens it as the dish slows, and a pocket hit counts only while it is open. A paying hit
 * leads to another SpeedUp, while an out or a full multiplier leads to EndRushChance, which either
 * resumes the rush after a rewarded ad or shows the total and starts the main game's ending.
 */
#include "overcome/RushChance.h"

#include <string>

#include "core/MaterialManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "overcome/OG_CameraMove.h"
#include "overcome/OG_ClunMain.h"
#include "overcome/OG_UI.h"
#include "overcome/OvercomeMain.h"
#include "overcome/OvercomeRules.h"
#include "overcome/RushChanceRewardAd.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/tween/TweenManager.h"

namespace medal {

namespace {
constexpr float kSpeedUpEvery = 30.0f;
constexpr float kTopSpeed = 8.0f;
constexpr float kIntroSeconds = 6.0f;
constexpr float kResultSeconds = 9.0f;
constexpr float kDishTurnSeconds = 1.0f;
constexpr float kRushHeading = -60.0f;  // degrees about y the dish turns to for the rush
constexpr int kBigRush = 20;            // repeats that unlock 大連チャン
constexpr float kColourTurnSeconds = 5.0f;

float MoveTowards(float value, float target, float maxStep) {
    if (value < target) return value + maxStep >= target ? target : value + maxStep;
    return value - maxStep <= target ? target : value - maxStep;
}

OvercomeMain& Main(const OG_ClunMain& clun) { return *clun.overcomeMain; }
}  // namespace

void RushChance::Start() { continueFlag = true; }

Routine<> RushChance::TurnDishTo(float yDegrees) {
    const Quat from = clunMain->dishRotation();
    const Quat to = AngleAxis(yDegrees, {0.0f, 1.0f, 0.0f});
    for (float t = 0.0f; t < kDishTurnSeconds; t += Time::deltaTime()) {
        clunMain->SetDishRotation(glm::slerp(from, to, t / kDishTurnSeconds));
        co_await NextFrame();
    }
    // The loop stops short of a full turn, since its last t is below kDishTurnSeconds, so the
    // exact heading is set here.
    clunMain->SetDishRotation(to);
}

Routine<> RushChance::StartRushChance() {
    OvercomeMain& main = Main(*clunMain);
    repeatedEvents = 0;
    totalMultiplier = 0;
    time = 0.0f;
    timeoutTime = 0.0f;
    continueFlag = true;
    ++main.tally.rushChances;
    ++main.tally.routes[OvercomeTally::Rush];
    OG_UI::PlayLabel(*chanceMessageText, "RUSH CHANCE");
    co_await TurnDishTo(kRushHeading);
    useBallObj = ObjectHandle(clunMain->LaunchBall(TIMEOUT_SECONDS * 1000.0f));
    nailObj->SetActive(true);
    // The handle is kept because the colour routine never ends by itself; EndRushChance stops it
    // through this.
    colorEnumerator = StartRoutine(ColorAnimation());
    SoundManager::I()->BGM_Play(BGM_Code::ラッシュチャンス);
    co_await Wait(kIntroSeconds);
    chanceMessageText->gameObject().SetActive(false);
    nailObj->SetActive(false);
    infoWindowRectTF->SetActive(true);
    infoWindowRectTF->transform().localScale = Vec3{0.0f};
    TweenManager::I().Scale(infoWindowRectTF->transform(), 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
        rushStartButton->interactable = true;
    });
    co_await NextFrame();
    // StartButtonPush hides the window when its shrinking tween completes, and that releases this
    // wait. Until then lotteryFlag has not been set here, so the player decides when the rush
    // begins.
    co_await WaitUntil([this] { return !infoWindowRectTF->activeSelf(); });
    lotteryFlag = true;
    StartRoutine(SpeedUp(Random::Range(2.0f, 3.0f)));
}

void RushChance::StartButtonPush() {
    // Disabled at once, so a second press during the shrinking cannot start another tween.
    rushStartButton->interactable = false;
    TweenManager::I().Scale(infoWindowRectTF->transform(), 0.0f, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
        infoWindowRectTF->SetActive(false);
    });
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
}

// Sends the same ball back to the launch point instead of making a new one. Without a live ball it
// does nothing.
void RushChance::PutBallBack() {
    GameObject* ball = useBallObj.get();
    if (!ball) return;
    ball->GetComponent<StuckBallRescue>()->Drop(clunMain->clunShootTF->position());
}

void RushChance::FixedUpdate() {
    if (!lotteryFlag) return;
    const float step = Time::fixedDeltaTime();
    time += step;
    timeoutTime += step;
    // Two clocks run here: time calls for another speed-up after 30 seconds without a hit, while
    // timeoutTime puts the ball back. A counted paying hit restarts both.
    if (time > kSpeedUpEvery) {
        time = 0.0f;
        StartRoutine(SpeedUp(Random::Range(2.0f, 3.0f)));
    }
    if (timeoutTime > TIMEOUT_SECONDS) {
        PutBallBack();
        ++Main(*clunMain).tally.ballResets[OvercomeTally::RushBall];
        timeoutTime = 0.0f;
    }
    // Scaling by step keeps the turning rate independent of the physics step. At speed 8 with a
    // step of 0.02, a draw of -45 turns the dish by -45 * 8 * 0.02 = -7.2.
    clunMain->TurnDish(EulerToQuat(Vec3{0.0f, Random::Range(-50.0f, -40.0f), 0.0f} * speed * step));
}

// Speed climbs by 8 per second, so from 1 it reaches the top in 0.875 seconds and stays there for
// the rest of speedUpTime. It then falls by 4 per second, taking 1.75 seconds from 8 to 1.
Routine<> RushChance::SpeedUp(float speedUpTime) {
    triggerFlag = false;
    while (speedUpTime > 0.0f) {
        speed = MoveTowards(speed, kTopSpeed, kTopSpeed * Time::deltaTime());
        speedUpTime -= Time::deltaTime();
        co_await NextFrame();
    }
    // Hits count again from the start of the slowing down, not only once the dish is back at
    // normal speed.
    triggerFlag = true;
    while (speed > 1.01f) {
        speed = MoveTowards(speed, 1.0f, 4.0f * Time::deltaTime());
        co_await NextFrame();
    }
    speed = 1.0f;
}

Routine<> RushChance::MultiplierTrigger(Odds odds) {
    // A ball lying in a pocket may report again; closing the flag below makes one hit count once
    // until the next SpeedUp opens it.
    if (!triggerFlag) co_return;
    OvercomeMain& main = Main(*clunMain);
    timeoutTime = 0.0f;
    ++main.tally.pocketHits[OvercomeTally::RushPockets][static_cast<std::size_t>(odds)];
    const int before = repeatedEvents++;
    // Setting the speed to 1 also ends a SpeedUp that is still slowing the dish, as its loop runs
    // only above 1.01.
    speed = 1.0f;
    time = 0.0f;
    triggerFlag = false;
    const int m = OvercomeRules::RushMultiplier(odds, before);
    main.AddMultiplier(m);
    main.og_UI->WinOddsAnimationPlay(m, 1);
    totalMultiplier += m;
    // At the maximum the rush ends here, without another speed-up, even though no out pocket was
    // hit.
    if (main.multiplier > OvercomeRules::MAX_MULTIPLIER - 1) {
        StartRoutine(EndRushChance());
        co_return;
    }
    SoundManager::I()->SE_Play(SE_Code::ステップアップ, 1.0f);
    co_await Wait(3.0f);
    OG_UI::PlayLabel(*main.og_UI->repeatText, std::to_string(repeatedEvents) + "連チャン!");
    // The dish's pockets hold a ball through a speed-up: the ball is sent round again from the
    // launch point, or it would count the same pocket after every speed-up.
    PutBallBack();
    StartRoutine(SpeedUp(Random::Range(2.0f, 3.0f)));
    // Equality asks for the achievement when the count reaches 20, not again at 21 and beyond.
    if (repeatedEvents == kBigRush) AchievementManager::I()->GetAchievement(Achievement::大連チャン);
}

Routine<> RushChance::OutTrigger() {
    if (!triggerFlag) co_return;
    triggerFlag = false;
    OvercomeMain& main = Main(*clunMain);
    ++main.tally.pocketHits[OvercomeTally::RushPockets][static_cast<std::size_t>(Odds::Out)];
    // The out pays too, by the repeats before it, and is then counted as a repeat itself.
    // triggerFlag stays closed until a continued rush speeds up again.
    const int m = OvercomeRules::RushMultiplier(Odds::Out, repeatedEvents);
    main.AddMultiplier(m);
    main.og_UI->WinOddsAnimationPlay(m, 1);
    ++repeatedEvents;
    totalMultiplier += m;
    StartRoutine(EndRushChance());
}

Routine<> RushChance::EndRushChance() {
    OvercomeMain& main = Main(*clunMain);
    // Cleared first so that the dish and both clocks stand still during the waits and the ad.
    lotteryFlag = false;
    timeoutTime = 0.0f;
    // totalMultiplier holds the rush's own sum for the result text, apart from main.multiplier, so
    // it is capped separately.
    if (totalMultiplier >= OvercomeRules::MAX_MULTIPLIER + 1) totalMultiplier = OvercomeRules::MAX_MULTIPLIER;
    // The animation must stop before the player's own colour is restored, or its next frame would
    // paint over it.
    StopRoutine(colorEnumerator);
    MaterialManager::I()->SetFieldFrameColor(SaveLoad::I()->optionData.fieldFrameColor, 1.0f);
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    SoundManager::I()->BGM_Stop();
    co_await Wait(3.0f);

    if (OvercomeRules::OffersContinue(repeatedEvents, continueFlag)) {
        ++main.tally.retriesOffered;
        co_await rushChanceRewardAd->RewardAd_RetryRush();
        if (rushChanceRewardAd->rewardResult == RushChanceRewardAd::RewardResult::Success) {
            ++main.tally.retriesTaken;
            // The ball starts the continued rush from the launch point, not from the out pocket.
            PutBallBack();
            timeoutTime = 0.0f;
            lotteryFlag = true;
            // One successful continue uses up the offer for this rush. The repeats and the total
            // are not reset, so the continued rush builds on them.
            continueFlag = false;
            colorEnumerator = StartRoutine(ColorAnimation());
            StartRoutine(SpeedUp(Random::Range(2.0f, 3.0f)));
            SoundManager::I()->BGM_Play(BGM_Code::ラッシュチャンス);
            // Leaves before the result and GameEnd; the next EndRushChance call takes care of
            // those.
            co_return;
        }
    }
    main.og_UI->ShowTotal(*main.og_UI->rushEndText,
                     "合計 x" + std::to_string(totalMultiplier) + "\n" + std::to_string(repeatedEvents) + "連チャン!");
    backEffect->SetActive(true);
    SoundManager::I()->SE_Play(SE_Code::フィーバー突入, 1.0f);
    MyData& my = SaveLoad::I()->mydata;
    if (repeatedEvents > my.rushChanceMax) my.rushChanceMax = repeatedEvents;
    main.tally.rushRepeatsMax = std::max(main.tally.rushRepeatsMax, repeatedEvents);
    co_await Wait(kResultSeconds);

    nailObj->SetActive(false);
    if (GameObject* ball = useBallObj.get()) gameObject().scene().Destroy(*ball);
    // With the handle emptied, a later PutBallBack finds no ball and returns.
    useBallObj = {};
    main.og_UI->rushEndText->gameObject().SetActive(false);
    co_await TurnDishTo(0.0f);
    main.cameraMove->CameraMove(OG_CameraMove::CameraPosType::_1stStage);
    main.StartRoutine(main.GameEnd(true));
    backEffect->SetActive(false);
    SoundManager::I()->BGM_Play(BGM_Code::オーバーカムメイン);
}

Routine<> RushChance::ColorAnimation() {
    float h = 0.0f;
    for (;;) {
        h += Time::deltaTime() / kColourTurnSeconds;
        // Wraps round to keep the value within 0 to 1: 0.99 plus a 0.1 second frame's 0.02 becomes
        // 0.01.
        if (h > 1.0f) h -= 1.0f;
        MaterialManager::I()->SetFieldFrameColor(h, 1.0f);
        co_await NextFrame();
    }
}

}  // namespace medal
