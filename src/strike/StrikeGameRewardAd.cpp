#include "strike/StrikeGameRewardAd.h"

#include <string>

#include "ads/RewardedVideo.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

void StrikeGameRewardAd::Start() {
    if (!video) video = RewardedVideo::Current();
    if (video) {
        if (!video->IsInitialized()) video->Initialize(RewardedVideo::GAME_ID);
        video->AddListener(*this);
        listening_ = true;
    }
    windowAnimation->Find(WindowAnimation::kShow)->onEnd = [this] { ShowWindowComplete(); };
    windowAnimation->Find(WindowAnimation::kClose)->onEnd = [this] { CloseWindowComplete(); };
    SetButtonsClickable(false);
    if (rewardCount > 0) {
        WriteCount();
        rewardCountText->gameObject().SetActive(true);
    }
}

void StrikeGameRewardAd::Update() {
    if (rewardCount == 0 && !videoShowing_ && !adButtonObj->activeSelf() && video && video->IsReady()) {
        adButtonObj->SetActive(true);
    }
}

void StrikeGameRewardAd::OnDestroy() {
    if (listening_) video->RemoveListener(*this);
    listening_ = false;
}

void StrikeGameRewardAd::AdButtonPush() {
    filterImage->gameObject().SetActive(true);
    windowAnimation->gameObject().SetActive(true);
    windowAnimation->Restart(WindowAnimation::kShow);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void StrikeGameRewardAd::ShowWindowComplete() { SetButtonsClickable(true); }

void StrikeGameRewardAd::ShowButtonPush() {
    // Nothing is granted here: the reward waits for the video's own word that it was watched.
    adButtonObj->SetActive(false);
    SetButtonsClickable(false);
    videoShowing_ = true;
    video->Show(myPlacementId);
}

void StrikeGameRewardAd::CloseButtonPush() {
    SetButtonsClickable(false);
    windowAnimation->Restart(WindowAnimation::kClose);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void StrikeGameRewardAd::CloseWindowComplete() { filterImage->gameObject().SetActive(false); }

void StrikeGameRewardAd::OnVideoFinish(std::string_view, ShowResult result) {
    if (!videoShowing_) return;
    videoShowing_ = false;
    if (result == ShowResult::Finished) {
        rewardCount = REWARD_GAMES;
        WriteCount();
        rewardCountText->gameObject().SetActive(true);
    } else {
        rewardCount = 0;
    }
    filterImage->gameObject().SetActive(false);
    windowAnimation->gameObject().transform().localScale = Vec3{0.0f};
}

void StrikeGameRewardAd::CountTextUpdate() {
    if (rewardCount <= 0) return;
    --rewardCount;
    if (rewardCount <= 0) {
        rewardCountText->gameObject().SetActive(false);
    } else {
        WriteCount();
    }
}

void StrikeGameRewardAd::SetButtonsClickable(bool clickable) {
    showButton->interactable = clickable;
    cancelButton->interactable = clickable;
}

void StrikeGameRewardAd::WriteCount() {
    rewardCountText->SetText("あと" + std::to_string(rewardCount) + "ゲーム\nボール+1球!");
}

}  // namespace medal
