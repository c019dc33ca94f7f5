#include "videoslot/VS_RewardAd.h"

#include <string>

#include "ads/RewardedVideo.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

void VS_RewardAd::Start() {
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

void VS_RewardAd::Update() {
    if (rewardCount == 0 && !videoShowing_ && !adButtonObj->activeSelf() && video && video->IsReady()) {
        adButtonObj->SetActive(true);
    }
}

void VS_RewardAd::OnDestroy() {
    if (listening_) video->RemoveListener(*this);
    listening_ = false;
}

void VS_RewardAd::AdButtonPush() {
    filterImage->gameObject().SetActive(true);
    windowAnimation->gameObject().SetActive(true);
    windowAnimation->Restart(WindowAnimation::kShow);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_RewardAd::ShowWindowComplete() { SetButtonsClickable(true); }

void VS_RewardAd::ShowButtonPush() {
    // Nothing is granted here: the reward waits for the video's own word that it was watched.
    adButtonObj->SetActive(false);
    SetButtonsClickable(false);
    videoShowing_ = true;
    video->Show(myPlacementId);
}

void VS_RewardAd::CloseButtonPush() {
    SetButtonsClickable(false);
    windowAnimation->Restart(WindowAnimation::kClose);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_RewardAd::CloseWindowComplete() { filterImage->gameObject().SetActive(false); }

void VS_RewardAd::OnVideoFinish(std::string_view, ShowResult result) {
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

void VS_RewardAd::CountTextUpdate() {
    if (rewardCount <= 0) return;
    --rewardCount;
    if (rewardCount <= 0) {
        rewardCountText->gameObject().SetActive(false);
    } else {
        WriteCount();
    }
}

void VS_RewardAd::SetButtonsClickable(bool clickable) {
    showButton->interactable = clickable;
    cancelButton->interactable = clickable;
}

void VS_RewardAd::WriteCount() {
    rewardCountText->SetText("スキャッター\n出現率UP!\nあと" + std::to_string(rewardCount) + "ゲーム");
}

}  // namespace medal
