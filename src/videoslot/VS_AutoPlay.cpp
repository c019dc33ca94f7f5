/*
 * Holds the auto-play count and flag and switches its panels. The count buttons go through
 * VS_Main, which calls Begin once the stake can be paid; the flag is read again when a game ends,
 * so stopping lets the running game finish.
 */
#include "videoslot/VS_AutoPlay.h"

#include <string>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "videoslot/VS_Main.h"

namespace medal {

void VS_AutoPlay::AutoPlayButtonPush() {
    const bool countsShown = autoPlayButtonAnchorObj->activeSelf();
    gameStartButtonObj->SetActive(countsShown);
    autoPlayButtonAnchorObj->SetActive(!countsShown);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_AutoPlay::AutoPlayCountButtonPush(int value) { vs_Main->PaidGameStart(value); }

void VS_AutoPlay::AutoPlayStopButtonPush() {
    autoPlayAnchorObj->SetActive(false);
    isAutoPlay = false;
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_AutoPlay::Begin(int count) {
    autoPlayCount = count;
    isAutoPlay = true;
}

void VS_AutoPlay::ShowPanel() { autoPlayAnchorObj->SetActive(true); }

void VS_AutoPlay::CountOneGame() {
    // Also runs for single paid games, so the count has meaning only while isAutoPlay is set.
    --autoPlayCount;
    autoPlayCountText->SetText("オートプレイ中\n残り" + std::to_string(autoPlayCount) + "回");
}

void VS_AutoPlay::Stop() {
    autoPlayAnchorObj->SetActive(false);
    isAutoPlay = false;
}

}  // namespace medal
