/*
 * Runs a fever from its opening show to its result panel, with the saved pusherData as the shared
 * state. The opening resets that data and starts a coroutine that ends by clearing eventFlag.
 * While feverFlag is set, Update compares the saved total and round with the values last shown and
 * rewrites the texts, so code that raises them needs no call here. The closing coroutine swaps the
 * counters for the result panel and finishes only after CloseButtonPush has hidden the close
 * button.
 */
#include "pusher/FeverMode.h"

#include <string>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/PusherMain.h"

namespace medal {

namespace {
constexpr float kRushVolume = 0.5f;
constexpr float kPanelSeconds = 0.1f;

std::string TotalText(int win) { return "TOTAL\n" + std::to_string(win) + "<size=40>WIN</size>"; }
std::string RoundText(int round) { return "ROUND\n" + std::to_string(round); }

void Show(TextEffect& effect) {
    effect.gameObject().SetActive(true);
    effect.Play();
}
}  // namespace

// A fever saved as running gets its counters back. Both before values begin at 0, so a saved round
// of 3 counts as a change and the first Update writes it.
void FeverMode::Start() {
    if (SaveLoad::I()->pusherData.feverFlag) ShowCounters();
}

void FeverMode::ShowCounters() {
    totalWinText->gameObject().SetActive(true);
    roundText->gameObject().SetActive(true);
    Show(*feverText);
}

void FeverMode::FeverModeRushAnimationPlay() {
    ShowCounters();
    PusherData& pusher = SaveLoad::I()->pusherData;
    // The flag lets Update through; the total and round restart with it, so nothing carries over
    // from the last fever.
    pusher.feverFlag = true;
    pusher.feverWinMedal = 0;
    pusher.feverRound = 1;
    pusher.feverEndFlag = {};
    SoundManager::I()->BGM_Stop();
    AchievementManager::I()->GetAchievement(Achievement::レッツフィーバー);
    ++pusherMain->tally.fevers;
    totalWinText->SetText(TotalText(pusher.feverWinMedal));
    roundText->SetText(RoundText(pusher.feverRound));
    // Matching the before values to what was just written keeps the next Update from setting the
    // same texts again.
    beforeFeverWin = pusher.feverWinMedal;
    beforeFeverRound = pusher.feverRound;
    StartRoutine(RushAnimation());
}

Routine<> FeverMode::RushAnimation() {
    SoundManager& sound = *SoundManager::I();
    Show(*feverModeText);
    if (backEffect) backEffect->emitting = true;
    sound.BGM_Stop();
    sound.SE_Play(SE_Code::フィーバー突入, kRushVolume);
    co_await pusherMain->twoWait;
    Show(*rushText);
    co_await pusherMain->fourWait;
    // The words leave the way they came.
    feverModeText->gameObject().SetActive(false);
    rushText->gameObject().SetActive(false);
    if (backEffect) backEffect->emitting = false;
    co_await pusherMain->twoWait;
    // eventFlag is left alone until the words are gone and the last wait is over; the fever music
    // starts in the same step.
    pusherMain->eventFlag = false;
    sound.BGM_Play(BGM_Code::フィーバー1);
}

void FeverMode::Update() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (!pusher.feverFlag) return;
    // The caps go into the saved data, not only into the text: a total of 100250 becomes 99999,
    // and the result panel and the record read that.
    pusher.feverWinMedal = std::min(pusher.feverWinMedal, MAX_WIN_SHOWN);
    if (pusher.feverRound > MAX_ROUND_SHOWN) pusher.feverRound = MAX_ROUND_SHOWN;
    if (pusher.feverWinMedal != beforeFeverWin) totalWinText->SetText(TotalText(pusher.feverWinMedal));
    if (pusher.feverRound != beforeFeverRound) roundText->SetText(RoundText(pusher.feverRound));
    beforeFeverWin = pusher.feverWinMedal;
    beforeFeverRound = pusher.feverRound;
}

Routine<> FeverMode::FeverModeEndAnimation() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    SoundManager& sound = *SoundManager::I();
    Show(*feverModeEndText);
    Show(*endText);
    roundText->gameObject().SetActive(false);
    totalWinText->gameObject().SetActive(false);
    feverText->gameObject().SetActive(false);
    co_await pusherMain->fiveWait;

    resultTotalWinText->SetText("TOTAL\n<size=75>" + std::to_string(pusher.feverWinMedal) + "</size>\nWIN");
    resultRoundText->SetText(std::to_string(pusher.feverRound) + " ROUND 継続");
    // Zero scale before activation, so the panel grows from nothing instead of appearing at its
    // old size.
    resultRectTF->localScale = Vec3(0.0f);
    resultRectTF->gameObject().SetActive(true);
    feverModeEndText->gameObject().SetActive(false);
    endText->gameObject().SetActive(false);
    TweenManager& tweens = TweenManager::I();
    tweens.Scale(*resultRectTF, 1.0f, kPanelSeconds).SetEase(Ease::Linear);
    sound.BGM_Stop();
    sound.SE_Play(SE_Code::フィーバー終了ジングル, 1.0f);
    co_await Wait(kPanelSeconds);

    MyData& my = SaveLoad::I()->mydata;
    if (my.feverMax < pusher.feverWinMedal) my.feverMax = pusher.feverWinMedal;
    GameObject& close = closeButton->gameObject();
    close.SetActive(true);
    // The button's own active flag is the signal: it is switched on just before, or this wait
    // would pass at once, and CloseButtonPush switches it off.
    co_await WaitUntil([&close] { return !close.activeSelf(); });
    tweens.Scale(*resultRectTF, 0.0f, kPanelSeconds).SetEase(Ease::Linear);
    co_await pusherMain->twoWait;
    resultRectTF->gameObject().SetActive(false);
}

void FeverMode::CloseButtonPush() {
    closeButton->gameObject().SetActive(false);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

}  // namespace medal
