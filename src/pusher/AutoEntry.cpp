/*
 * Handles the button pushes of the settings window and keeps the controls in step with the
 * settings. Opening and closing are short scale tweens, and entryOptionFlag stays true from the
 * opening push until the closing tween has ended. The value and the switch change at once, but
 * entryWait is recomputed only in Start and CloseButtonPush, so a new value does not change the
 * pacing until the window is closed.
 */
#include "pusher/AutoEntry.h"

#include <string>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace medal {

namespace {
constexpr float kWindowSeconds = 0.1f;
constexpr Color kSwitchOff{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kSwitchOn{0.0f, 0.5f, 1.0f, 1.0f};

void PlayButton() { SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f); }
}  // namespace

void AutoEntry::Start() {
    // A scene that starts switched on paces its first burst from the value it starts with.
    entryWait = WaitSeconds(1.0f / static_cast<float>(entryValue));
    ShowSwitch();
    ShowValue();
}

void AutoEntry::Update() {
    if (!entryOptionFlag) return;
    // Polled only while the window is open. The toggle's index becomes the EntryType, and if both
    // read on, the later one wins.
    for (std::size_t i = 0; i < entryTypeToggles.size(); ++i) {
        if (entryTypeToggles[i]->isOn()) entryType = static_cast<EntryType>(i);
    }
}

void AutoEntry::AutoEntryButtonPush() {
    if (entryOptionFlag) return;
    entryOptionFlag = true;
    filterImage->gameObject().SetActive(true);
    windowRectTF->gameObject().SetActive(true);
    windowRectTF->localScale = Vec3(0.0f);
    // Held off until the window has its full size, so that a closing tween cannot start against
    // the opening one.
    closeButton->interactable = false;
    Button* close = closeButton;
    // Real time: a paused game does not hold the window half open.
    TweenManager::I()
        .Scale(*windowRectTF, 1.0f, kWindowSeconds)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([close] { close->interactable = true; });
    PlayButton();
}

void AutoEntry::CloseButtonPush() {
    closeButton->interactable = false;
    entryWait = WaitSeconds(1.0f / static_cast<float>(entryValue));
    windowRectTF->localScale = Vec3(1.0f);
    TweenManager::I()
        .Scale(*windowRectTF, 0.0f, kWindowSeconds)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this] {
            // Cleared only here, so a push on the opening button while the window is still
            // shrinking is ignored.
            entryOptionFlag = false;
            filterImage->gameObject().SetActive(false);
            windowRectTF->gameObject().SetActive(false);
        });
    PlayButton();
}

void AutoEntry::SwitchButtonPush() {
    autoEntryFlag = !autoEntryFlag;
    ShowSwitch();
    PlayButton();
}

void AutoEntry::ValueUpButtonPush() {
    // Steps by 2 and wraps: 8 goes to 10, and 10 goes back to 2.
    entryValue = entryValue >= MAX_VALUE ? MIN_VALUE : entryValue + 2;
    ShowValue();
    PlayButton();
}

void AutoEntry::ValueDownButtonPush() {
    entryValue = entryValue <= MIN_VALUE ? MAX_VALUE : entryValue - 2;
    ShowValue();
    PlayButton();
}

void AutoEntry::ShowSwitch() {
    if (Image* background = switchButton->gameObject().GetComponent<Image>()) {
        background->color = autoEntryFlag ? kSwitchOn : kSwitchOff;
    }
    Transform& knob = switchImage->transform();
    knob.localPosition.x = autoEntryFlag ? ON_KNOB_X : OFF_KNOB_X;
}

void AutoEntry::ShowValue() { entryValueText->SetText(std::to_string(entryValue) + "枚"); }

}  // namespace medal
