/*
 * Runs the title screen: its start-up, the glow on the title, the daily event window, the medal
 * reset window and the way into the games. Start waits for the save, applies the stored colours,
 * fetches the daily event and then either opens its window or frees the title buttons. Both
 * windows follow one pattern: the title buttons go off, the window's own buttons come on when the
 * opening tween ends, and the title buttons return when the closing tween ends.
 */
#include "frontend/TitleMain.h"

#include "core/DaylyEvent.h"
#include "core/FadeManager.h"
#include "core/MaterialManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/MenuBanner.h"
#include "frontend/WindowTween.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/WebOpener.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace medal {

namespace {

constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowScale = 1.1f;
// The sweep takes 0.5 of these 2 seconds, so the glow rests for 1.5 before it starts again.
constexpr float kGlowEvery = 2.0f;  // seconds between two sweeps of the glow
constexpr Color kGlowStart{0.5f, 0.5f, 0.5f, 1.0f};

void PlayButton() { SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f); }

// A scene the engine has no entry for counts as not built; its game button stays off and StartGame
// ignores it.
bool SceneBuilt(SceneType scene) { return Engine::current().scenes().Info(static_cast<int>(scene)) != nullptr; }

}  // namespace

void TitleMain::Start() { StartRoutine(StartTitle()); }

Routine<> TitleMain::StartTitle() {
    SetTitleButtonsInteractable(false);
    SaveLoad* save = SaveLoad::I();
    // A normal start reaches the title with every record loaded; a run started on the title
    // itself waits for them here.
    co_await WaitUntil([save] { return save->allLoadFlag; });
    if (MenuBanner* menu = MenuBanner::I()) menu->startMedalValue = save->mydata.HaveMedal();
    const OptionData& options = save->optionData;
    MaterialManager& materials = *MaterialManager::I();
    materials.SetFieldFrameColor(options.fieldFrameColor, -1.0f);
    materials.SetFieldFrameColor(options.fieldFrameColor, 1.0f);
    materials.SetMedalFrameColor(options.medalFrameColor, 1.0f);
    materials.SetBallColor(options.ballColor);
    // The title has no music of its own.
    SoundManager::I()->BGM_Stop();
    // Started as a routine of its own because its loop never ends; awaiting it would hold up the
    // rest of the start.
    StartRoutine(TitleGlowAnimation());
    co_await GetDaylyEvent(false);
    FadeManager* fade = FadeManager::I();
    // The window must not open, nor the buttons come alive, while the screen is still fading.
    co_await WaitWhile([fade] { return fade->fadeFlag; });
    // The window is skipped only if it was shown before and the week is known. On a first showing,
    // or with the week unknown, it opens and the title buttons stay off until it is closed.
    if (firstShowFlag && DaylyEvent::I()->week != DaylyEvent::Week::None) {
        SetTitleButtonsInteractable(true);
    } else {
        closeButton->interactable = false;
        WindowTween::Open(*daylyEventWindowRectTF, false, [this] { closeButton->interactable = true; });
        firstShowFlag = true;
    }
}

Routine<> TitleMain::TitleGlowAnimation() {
    Graphic* glow = titleGlowImage;
    Transform& tf = glow->gameObject().transform();
    TweenManager& tweens = TweenManager::I();
    // The opening callback resets scale and colour, so each restart begins from the same look;
    // then growth and fade-out run side by side. Auto-kill is off because the finished sequence is
    // restarted rather than built again.
    glow_ = tweens.NewSequence()
                .AppendCallback([glow, &tf] {
                    tf.localScale = Vec3{1.0f};
                    glow->color = kGlowStart;
                })
                .Append(tweens.Scale(tf, kGlowScale, kGlowSeconds))
                .Join(tweens.ToAlpha(
                    glow, [glow] { return glow->color; }, [glow](const Color& c) { glow->color = c; }, 0.0f, kGlowSeconds))
                .SetAutoKill(false)
                .SetTarget(glow);
    for (;;) {
        glow_.Restart();
        co_await Wait(kGlowEvery);
    }
}

Routine<> TitleMain::GetDaylyEvent(bool retry) {
    DaylyEvent& dayly = *DaylyEvent::I();
    co_await dayly.LocalGetTime();
    // Only a retry turns the button back on here, since RetryButtonPush switched it off in an open
    // window. Otherwise the opening tween does it.
    if (retry) closeButton->interactable = true;
    if (dayly.week == DaylyEvent::Week::None) {
        errorDaylyEventRectTF->SetActive(true);
    } else {
        // Each week value moves the cursor one row down: a value of 2 puts it two ROW_STEPs below
        // CURSOR_TOP.
        cursorImage->gameObject().transform().localPosition =
            Vec3{0.0f, CURSOR_TOP - ROW_STEP * static_cast<float>(dayly.week), 0.0f};
        cursorImage->SetEnabled(true);
    }
}

void TitleMain::SetTitleButtonsInteractable(bool on) {
    // Asking for on is not enough for a game button: its scene must be built as well.
    pusherButton->interactable = on && SceneBuilt(SceneType::Pusher);
    strikeButton->interactable = on && SceneBuilt(SceneType::Strike);
    overcomeButton->interactable = on && SceneBuilt(SceneType::Overcome);
    videoSlotButton->interactable = on && SceneBuilt(SceneType::VideoSlot);
    daylyButton->interactable = on;
    resetButton->interactable = on;
    policyButton->interactable = on;
}

void TitleMain::StartGame(SceneType scene) {
    if (!SceneBuilt(scene)) return;
    FadeManager::I()->StartFade(scene, 0.0f, 3.0f, 1.0f, 1.0f);
    SoundManager::I()->SE_Play(SE_Code::ゲームスタート, 1.0f);
}

void TitleMain::DaylyEventButtonPush() {
    daylyEventWindowRectTF->SetActive(true);
    // The error panel and the cursor are hidden first, so an earlier result does not show while
    // the new one is fetched.
    errorDaylyEventRectTF->SetActive(false);
    cursorImage->SetEnabled(false);
    SetTitleButtonsInteractable(false);
    StartRoutine(ShowDaylyEventWindow());
    PlayButton();
}

Routine<> TitleMain::ShowDaylyEventWindow() {
    closeButton->interactable = false;
    // Zero scale hides the active window until the fetch has returned, so it opens with its result
    // in place.
    daylyEventWindowRectTF->transform().localScale = Vec3{0.0f};
    co_await GetDaylyEvent(false);
    WindowTween::Open(*daylyEventWindowRectTF, false, [this] { closeButton->interactable = true; });
}

void TitleMain::CloseButtonPush() {
    closeButton->interactable = false;
    // The title buttons come back only when the tween has ended, so nothing on the title can be
    // pressed behind a closing window.
    WindowTween::Close(*daylyEventWindowRectTF, false, [this] {
        daylyEventWindowRectTF->SetActive(false);
        SetTitleButtonsInteractable(true);
    });
    PlayButton();
}

void TitleMain::RetryButtonPush() {
    errorDaylyEventRectTF->SetActive(false);
    // The window stays open during the retry but cannot be closed until GetDaylyEvent has its
    // answer.
    closeButton->interactable = false;
    PlayButton();
    StartRoutine(GetDaylyEvent(true));
}

void TitleMain::PolicyButtonPush() {
    PlayButton();
    // No address set, one that is not a plain web address, or no opener: nothing happens.
    const std::optional<std::string> address = SaveLoad::I()->settings().GetString(POLICY_ADDRESS);
    if (address) WebOpener::Open(*address);
}

void TitleMain::ResetMedalButtonPush() {
    resetMedalRectTF->SetActive(true);
    cursorImage->SetEnabled(false);
    SetTitleButtonsInteractable(false);
    // Both buttons stay off until the window is fully open, so a reset cannot be confirmed during
    // the tween.
    initButton->interactable = false;
    cancelButton->interactable = false;
    WindowTween::Open(*resetMedalRectTF, false, [this] {
        initButton->interactable = true;
        cancelButton->interactable = true;
    });
    PlayButton();
}

void TitleMain::InitButtonPush() {
    initButton->interactable = false;
    cancelButton->interactable = false;
    SaveLoad& save = *SaveLoad::I();
    // The balance is set before AllSave so that the save contains it, and the banner's start value
    // is moved to the same amount.
    save.wallet.SetBalance(WalletReason::MedalReset, RESET_MEDALS);
    if (MenuBanner* menu = MenuBanner::I()) menu->startMedalValue = RESET_MEDALS;
    save.AllSave();
    CloseResetWindow();
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
}

void TitleMain::CancelButtonPush() {
    initButton->interactable = false;
    cancelButton->interactable = false;
    CloseResetWindow();
    PlayButton();
}

// Shared by confirming and cancelling; both turn the window's buttons off before calling it.
void TitleMain::CloseResetWindow() {
    WindowTween::Close(*resetMedalRectTF, false, [this] {
        resetMedalRectTF->SetActive(false);
        SetTitleButtonsInteractable(true);
    });
}

}  // namespace medal
