#include "pusher/PusherMain.h"

#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/Time.h"

namespace medal {

namespace {
constexpr float kPhysicsStep = 0.03f;  // seconds of game time per physics step at the table
constexpr int kFeverBigWin = 1000;     // fever wins from here on get the second fever track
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
    StartRoutine(Welcome());
}

Routine<> PusherMain::Welcome() {
    co_await WaitWhile([] { return FadeManager::I()->fadeFlag; });
    AchievementManager::I()->GetAchievement(Achievement::カルミナードへようこそ);
}

void PusherMain::Update() {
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
