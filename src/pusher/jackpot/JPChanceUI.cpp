/*
 * Runs the timed screens of the jackpot lotteries by switching text objects on, playing their
 * effects and switching them off again. The start words and the jackpot screen are routines that
 * clear up after themselves, while the medal win stays up until HideAll. Both outcome screens
 * first take the start words off, so they can follow at any moment of the start animation.
 */
#include "pusher/jackpot/JPChanceUI.h"

#include <string>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/jackpot/JackpotTitle.h"

namespace medal {

namespace {
constexpr int kBurst = 120;  // particles behind the jackpot screen

void Show(TextEffect& effect) {
    effect.gameObject().SetActive(true);
    effect.Play();
}

// Each effect passed here needs a Text on the same object, as the result is dereferenced
// unchecked.
Text& TextOf(TextEffect& effect) { return *effect.gameObject().GetComponent<Text>(); }
}  // namespace

Routine<> JPChanceUI::StartAnimationPlay() {
    Show(*startText);
    co_await Wait(0.1f);
    Show(*start_sText);
    // The words announce the chance and then leave the ring to be watched.
    co_await Wait(START_SECONDS);
    startText->gameObject().SetActive(false);
    start_sText->gameObject().SetActive(false);
}

// Takes 13 seconds in all: 1 before the value appears, 10 on show and 2 to leave.
Routine<> JPChanceUI::JackpotAnimationsPlay(JPType type, int value) {
    JackpotTitle title{};
    // A type without a title leaves the words and look from before.
    if (TitleOf(type, title)) {
        Text& words = TextOf(*jpText);
        words.SetText(title.text);
        words.look = FontManager::I()->GetSamarinMaterial(title.look);
    }
    startText->gameObject().SetActive(false);
    start_sText->gameObject().SetActive(false);
    canvasGroup->gameObject().SetActive(true);
    canvasGroup->alpha = 1.0f;
    backEffect->emitting = true;
    backEffect->Emit(kBurst);
    Show(*congText);
    Show(*jpText);
    SoundManager::I()->SE_Play(SE_Code::JPファンファーレ, 1.0f);
    co_await Wait(1.0f);
    TextOf(*valueText).SetText(std::to_string(value) + "\n<size=120>WIN</size>");
    Show(*valueText);
    co_await Wait(10.0f);
    backEffect->emitting = false;
    // The fade takes 0.5 s of the 2 s wait below, so the group is already invisible when its
    // objects are switched off. The lambda captures the group, not this component.
    CanvasGroup* group = canvasGroup;
    TweenManager::I().Value(group, group->alpha, 0.0f, 0.5f, [group](float a) { group->alpha = a; });
    co_await Wait(2.0f);
    congText->gameObject().SetActive(false);
    jpText->gameObject().SetActive(false);
    valueText->gameObject().SetActive(false);
    canvasGroup->gameObject().SetActive(false);
}

void JPChanceUI::MedalWinAnimationsPlay(int value) {
    startText->gameObject().SetActive(false);
    start_sText->gameObject().SetActive(false);
    TextOf(*medalWinText).SetText(std::to_string(value) + "\n<size=150>WIN</size>");
    Show(*medalWinText);
    SoundManager::I()->SE_Play(SE_Code::JP抽選終了ファンファーレ, 1.0f);
}

void JPChanceUI::HideAll() {
    // The jackpot screen's own words are not in this list; JackpotAnimationsPlay removes them at
    // its end.
    for (TextEffect* t : {startText, start_sText, medalWinText}) t->gameObject().SetActive(false);
}

}  // namespace medal
