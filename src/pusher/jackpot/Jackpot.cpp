/*
 * Records a won jackpot in the save data and later pours it onto the table as medals. Commit sets
 * the pending amount and saves; StartPayout, called by Start when a jackpot is still pending,
 * opens the overlay and launches Payout beside the endless colour, firework and sound routines.
 * Payout sets the pace, PourStep counts jpPayout down, and the closing part stops the endless
 * routines, clears the pending flag and saves again.
 */
#include "pusher/jackpot/Jackpot.h"

#include <algorithm>

#include "core/MaterialManager.h"
#include "core/NonAllocUtil.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/OptionManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"
#include "pusher/SlotMain.h"
#include "pusher/jackpot/JackpotLayout.h"
#include "pusher/jackpot/JackpotTitle.h"

namespace medal {

namespace {
constexpr float kBigJackpot = 5000;  // from here the second payout track plays
constexpr int kHunter = 9;           // jackpots beyond this earn JPハンター
constexpr int kFireworkBurst = 90;
constexpr float kShortestInterval = 0.01f;  // a damaged option can not pour a whole jackpot in one frame

void Show(TextEffect& effect) {
    effect.gameObject().SetActive(true);
    effect.Play();
}

void Fade(CanvasGroup* group, float alpha, float seconds) {
    TweenManager::I().Value(group, group->alpha, alpha, seconds, [group](float a) { group->alpha = a; }).SetEase(Ease::Linear);
}
}  // namespace

void Jackpot::Commit(PusherMain& main, JPType type, int value) {
    PusherData& pusher = SaveLoad::I()->pusherData;
    // getJPValue keeps the full amount for the title screen and the choice of music, while
    // jpPayout is the part still to be poured and shrinks with each medal. Both must be set before
    // AllSave, or a restart would find the flag without its amount.
    pusher.getJPType = type;
    pusher.getJPValue = value;
    pusher.jpPayout = value;
    pusher.jpFlag = true;
    ++main.tally.jackpotsWon[static_cast<std::size_t>(type)];
    main.tally.jackpotValues[static_cast<std::size_t>(type)] += value;
    SaveLoad::I()->AllSave();
}

void Jackpot::Start() {
    const PusherData& pusher = SaveLoad::I()->pusherData;
    // Notes what an earlier session left unpaid before StartPayout begins to reduce it; a negative
    // saved amount counts as 0.
    pusherMain->tally.jpPendingAtStart = pusher.jpFlag ? std::max(0, pusher.jpPayout) : 0;
    if (pusher.jpFlag) StartPayout();
}

void Jackpot::StartPayout() {
    if (paying_) return;  // one payout at a time: the pending jackpot is poured once
    paying_ = true;
    startedAt_ = Time::time();
    canvasGroup->gameObject().SetActive(true);
    canvasGroup->alpha = 1.0f;
    pusherMain->slotMain->ShowObject(false);
    colorEnumerator = StartRoutine(ColorAnimation());
    effectEnumerator = StartRoutine(FireWork());
    StartRoutine(Payout());
    SoundManager::I()->SE_Play(SE_Code::JPイントロ, 1.0f);
    const MyData& data = SaveLoad::I()->mydata;
    // The sum must pass 9, so the tenth jackpot is the first to earn the achievement.
    if (data.goldJP_Count + data.silverJP_Count + data.superJP_Count + data.premiumJP_Count > kHunter) {
        AchievementManager::I()->GetAchievement(Achievement::JPハンター);
    }
}

Routine<> Jackpot::Payout() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    TweenManager& tweens = TweenManager::I();
    JackpotTitle title{};
    Text& words = *jpText->gameObject().GetComponent<Text>();
    if (TitleOf(pusher.getJPType, title)) {
        words.SetText(title.text);
        words.look = FontManager::I()->GetSamarinMaterial(title.look);
    }
    jpValueText->gameObject().GetComponent<Text>()->SetText(std::to_string(pusher.getJPValue));
    // A negative saved amount becomes 0 before it is displayed; the pouring loop is then skipped
    // and the overlay still runs to its end.
    pusher.jpPayout = std::max(0, pusher.jpPayout);
    NonAllocUtil::SetCharNonAlloc(*payoutText, digits_, pusher.jpPayout, false);
    Show(*jpText);
    Show(*jpValueText);
    jpHopperObj->gameObject().SetActive(true);
    tweens.LocalRotate(*jpHopperObj, {kJackpotScreen.hopperTilt, 0.0f, 0.0f}, 10.0f).SetEase(Ease::Linear);
    // The hopper needs 10 of these 14 seconds to tilt, so it has been at its full angle for about
    // 4 when the first medals fall.
    co_await Wait(14.0f);

    soundEnumerator = StartRoutine(PayoutSound());
    SoundManager::I()->BGM_Play(pusher.getJPValue < kBigJackpot ? BGM_Code::JP払い出し1 : BGM_Code::JP払い出し2);
    // A step every payout interval, counted on the game clock: an interval shorter than a frame
    // pours several steps in that frame, so 0.05 s gives 40 medals a second at any frame rate.
    float owed = 0.0f;
    while (pusher.jpPayout > 0) {
        PourStep();
        // Read again at each step, so a change of the option takes effect during the pour. At 0.05
        // s a jackpot of 5000 needs 2500 steps, about 125 seconds.
        const float interval = std::max(kShortestInterval, OptionManager::I()->jpPayoutWait.seconds);
        owed -= interval;
        // `owed` is the time credit left after a step, and a frame is awaited only while it is
        // negative. With an interval of 0.05 s and a frame of 0.12 s it goes from -0.05 to 0.07,
        // then two steps bring it to 0.02 and -0.03 before the next wait. Carrying the remainder
        // over keeps the average rate exact.
        while (owed < 0.0f) {
            co_await NextFrame();
            owed += Time::deltaTime();
        }
    }
    // PayoutSound loops without end, so it has to be stopped here once the last medal is out.
    StopRoutine(soundEnumerator);
    co_await Wait(3.0f);
    tweens.LocalRotate(*jpHopperObj, {0.0f, 0.0f, 0.0f}, 6.0f).SetEase(Ease::Linear);
    co_await Wait(6.0f);
    Fade(canvasGroup, 0.0f, 1.0f);
    co_await Wait(2.0f);
    Show(*toBeContinuedText);
    co_await Wait(7.0f);

    // The flag falls only after the pour and the closing scenes, and the AllSave at the end makes
    // that lasting. Clearing `paying_` lets StartPayout accept the next jackpot.
    pusher.jpFlag = false;
    paying_ = false;
    TableTally& tally = pusherMain->tally;
    // Measured from StartPayout, so it includes the 14 seconds before the pour and the 18 after
    // it.
    tally.longestPayoutSeconds = std::max(tally.longestPayoutSeconds, Time::time() - startedAt_);
    jpText->gameObject().SetActive(false);
    jpValueText->gameObject().SetActive(false);
    toBeContinuedText->gameObject().SetActive(false);
    canvasGroup->gameObject().SetActive(false);
    jpHopperObj->gameObject().SetActive(false);
    pusherMain->slotMain->ShowObject(true);
    // Both routines loop for ever. The colour one must stop before the player's frame colour is
    // restored below, or it would overwrite that colour in the next frame.
    StopRoutine(colorEnumerator);
    StopRoutine(effectEnumerator);
    MaterialManager::I()->SetFieldFrameColor(SaveLoad::I()->optionData.fieldFrameColor, 1.0f);
    cameraController->mainScreenGroup->interactable = true;
    Fade(cameraController->mainScreenGroup, 1.0f, 1.0f);
    // Unlike the main screen group, this one is optional and may be null.
    if (cameraController->jpValueGroup) Fade(cameraController->jpValueGroup, 1.0f, 1.0f);
    SoundManager::I()->BGM_Play(PusherMain::TableMusic(pusher));
    SaveLoad::I()->AllSave();
}

void Jackpot::PourStep() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    const Quat tilt = EulerToQuat({kJackpotScreen.hopperTilt, 0.0f, 0.0f});
    // Pours two medals, or one when an odd amount runs out. `jpPayout` drops with each medal, so a
    // save taken in mid-pour holds just the rest.
    for (int i = 0; i < 2 && pusher.jpPayout > 0; ++i) {
        randomPosition = {Random::Range(-0.4f, 0.4f), 0.1f * static_cast<float>(i),
                          0.1f * static_cast<float>(i)};
        // Scaled by 0.5, the sideways spread becomes +-0.2, and the second medal starts 0.05
        // higher and 0.05 further along z than the first, so the pair is not created in one spot.
        randomPosition *= kJackpotScreen.pourScale;
        ObjectPooling::I()->CreateMedal(createPos->position() + randomPosition, tilt);
        --pusher.jpPayout;
        ++pusherMain->ledger.medalsPaid;
        ++pusherMain->tally.jpPoured;
    }
    NonAllocUtil::SetCharNonAlloc(*payoutText, digits_, pusher.jpPayout, false);
}

Routine<> Jackpot::ColorAnimation() {
    float hue = 0.0f;
    for (;;) {
        // One turn through the hues takes 5 seconds. Subtracting 1 instead of resetting to 0 keeps
        // the overshoot, so the colour does not jump at the wrap.
        hue += Time::deltaTime() / 5.0f;
        if (hue > 1.0f) hue -= 1.0f;
        MaterialManager::I()->SetFieldFrameColor(hue, 1.0f);
        co_await NextFrame();
    }
}

Routine<> Jackpot::FireWork() {
    const Vec3& lo = kJackpotScreen.fireworkMin;
    const Vec3& hi = kJackpotScreen.fireworkMax;
    for (;;) {
        // Only x and y are random; the depth is taken from the lower corner.
        fireWorkEffect->transform().SetPosition({Random::Range(lo.x, hi.x), Random::Range(lo.y, hi.y), lo.z});
        fireWorkEffect->Emit(kFireworkBurst);
        co_await Wait(2.0f);
    }
}

Routine<> Jackpot::PayoutSound() {
    for (;;) {
        // Repeats five times a second whatever the payout interval is, so the sound does not
        // follow single medals.
        SoundManager::I()->SE_Play(SE_Code::ペイアウト, 0.7f);
        co_await Wait(0.2f);
    }
}

}  // namespace medal
