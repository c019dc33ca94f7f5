#include "pusher/PusherMain.h"

#include <algorithm>

#include "core/DaylyEvent.h"
#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/Time.h"
#include "pusher/CameraController.h"
#include "core/ChanceMessage.h"
#include "pusher/ClunChance.h"
#include "pusher/ClunStep.h"
#include "pusher/DirectJPChance.h"
#include "pusher/FeverMode.h"
#include "pusher/PMCGauge.h"
#include "pusher/SlotMain.h"
#include "pusher/premium/PMCMain.h"

namespace medal {

namespace {
constexpr float kPhysicsStep = 0.03f;  // seconds of game time per physics step at the table
constexpr int kFeverBigWin = 1000;     // fever wins from here on get the second fever track
constexpr int kClunSteps = 3;          // lit steps that open the clun chance
constexpr int kRichMedals = 999999;    // medals held beyond this earn 大富豪
constexpr int kLongPlaySeconds = 35999;  // play time beyond this (ten hours) earns まだ遊び足りない
}  // namespace

BGM_Code PusherMain::TableMusic(const PusherData& pusher) {
    if (!pusher.feverFlag) return BGM_Code::プッシャー;
    return pusher.feverWinMedal < kFeverBigWin ? BGM_Code::フィーバー1 : BGM_Code::フィーバー2;
}

void PusherMain::Start() {
    Time::SetFixedDeltaTime(kPhysicsStep);
    const PusherData& pusher = SaveLoad::I()->pusherData;
    // A pending jackpot payout chooses its own music when it resumes.
    if (!pusher.jpFlag) SoundManager::I()->BGM_Play(TableMusic(pusher));
    tally.medalsOwedAtStart = std::max(0, pusher.medalPayout);
    InstallRules();
    StartRoutine(Welcome());
}

Routine<> PusherMain::Welcome() {
    co_await WaitWhile([] { return FadeManager::I()->fadeFlag; });
    AchievementManager::I()->GetAchievement(Achievement::カルミナードへようこそ);
}

int PusherMain::BallPrize() const { return DaylyEvent::I()->Bonus().slotBallWin; }

void PusherMain::OweMedals(PrizeSource source, int medals) {
    SaveLoad::I()->pusherData.medalPayout += medals;
    tally.prizeMedals[static_cast<std::size_t>(source)] += medals;
}

void PusherMain::OweBalls(BallSource source, int balls) {
    SaveLoad::I()->pusherData.ballPayout += balls;
    tally.prizeBalls[static_cast<std::size_t>(source)] += balls;
}

void PusherMain::InstallRules() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    // A fever owed while a fever runs waits for that fever's end; meanwhile the rules below run,
    // so the clun chance whose pocket ends the running fever can start.
    Rule(TableEvent::RewardedFeverMode) = {[&pusher] { return rewardedFeverMode && !pusher.feverFlag; }, true, [this] {
                                               rewardedFeverMode = false;
                                               feverMode->FeverModeRushAnimationPlay();
                                           }};
    Rule(TableEvent::DirectJackpotChance) = {[&pusher] { return !pusher.directJPC_List.empty(); }, true,
                                             [this] { directJPChance->StartGotoJackpotChance(); }};
    Rule(TableEvent::ClunChance) = {[&pusher] { return pusher.clunStep >= kClunSteps; }, true,
                                    [this] { StartRoutine(GoToClunChance()); }};
    Rule(TableEvent::PremiumChance) = {[&pusher] { return pusher.pmcGauge >= PMCGauge::GAUGE_MAX; }, true,
                                       [this] { StartRoutine(GoToPremiumChance()); }};
    Rule(TableEvent::Slot) = {[&pusher] { return !pusher.slotStockList.empty(); }, false,
                              [this] { slotMain->StartRoutine(slotMain->StartSlot()); }};
}

Routine<> PusherMain::GoToClunChance() {
    lotteryFlag = true;
    co_await twoWait;
    cameraController->CameraMove(CameraController::CameraPositionType::ClunChance);
    ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::ClunChance);
    int& steps = SaveLoad::I()->pusherData.clunStep;
    steps = std::max(0, steps - kClunSteps);
    clunStep->UpdateStep();
    clunChance->StartRoutine(clunChance->StartLottery());
}

Routine<> PusherMain::GoToPremiumChance() {
    lotteryFlag = true;
    co_await twoWait;
    cameraController->CameraMove(CameraController::CameraPositionType::PremiumChance1);
    ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::PremiumChance);
    // The gauge stays full until the ball has found its prize, so a chance cut short by closing
    // the app is owed again at the next start.
    pmcMain->StartRoutine(pmcMain->LotteryStart());
}

void PusherMain::TimeTheHold() {
    if (!eventFlag && !lotteryFlag) {
        heldSeconds_ = 0.0;
        return;
    }
    heldSeconds_ += Time::deltaTime();
    tally.longestEventSeconds = std::max(tally.longestEventSeconds, heldSeconds_);
}

void PusherMain::Update() {
    TimeTheHold();
    const PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.jpFlag || FadeManager::I()->fadeFlag || eventFlag) return;
    // The first rule that wants the table owns the frame: one waiting for the hopper holds back
    // every rule below it.
    for (EventRule& rule : eventRules) {
        if (!rule.due || !rule.due()) continue;
        if (!rule.waitsForHopper || pusher.medalPayout <= 0) {
            // Set first: an event that ends at once clears it again.
            eventFlag = true;
            rule.start();
        }
        break;
    }
    const MyData& data = SaveLoad::I()->mydata;
    AchievementManager& achievements = *AchievementManager::I();
    if (data.HaveMedal() > kRichMedals) achievements.GetAchievement(Achievement::大富豪);
    if (data.playTime > kLongPlaySeconds) achievements.GetAchievement(Achievement::まだ遊び足りない);
}

}  // namespace medal
