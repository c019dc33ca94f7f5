/*
 * Carries a reward window from the button press to the counted-down games. AdButtonPush plays the
 * SHOW animation, whose end makes the buttons clickable; ShowButtonPush starts the video, and
 * OnVideoFinish sets or clears the count and shuts the window. CountTextUpdate then takes one off
 * per game. Start has to run first, since it finds the video service, registers as its listener
 * and hooks the animation ends.
 */
#include "ads/GameRewardOffer.h"

#include <string>

#include "ads/RewardedVideo.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

void GameRewardOffer::Start() {
    if (!video) video = RewardedVideo::Current();
    if (video) {
        if (!video->IsInitialized()) video->Initialize(RewardedVideo::GAME_ID);
        video->AddListener(*this);
        listening_ = true;
    }
    windowAnimation->Find(WindowAnimation::kShow)->onEnd = [this] { ShowWindowComplete(); };
    windowAnimation->Find(WindowAnimation::kClose)->onEnd = [this] { CloseWindowComplete(); };
    SetButtonsClickable(false);
    // The count is a reference to storage outside this object, so games left over from before are
    // shown again.
    if (rewardCount_ > 0) {
        WriteCount();
        rewardCountText->gameObject().SetActive(true);
    }
}

void GameRewardOffer::Update() {
    // The ad button comes back only with no rewarded games left and no video running, so a second
    // grant cannot be started on top of the first.
    if (rewardCount_ == 0 && !videoShowing_ && !adButtonObj->activeSelf() && video && video->IsReady()) {
        adButtonObj->SetActive(true);
    }
}

void GameRewardOffer::OnDestroy() {
    if (listening_) video->RemoveListener(*this);
    listening_ = false;
}

void GameRewardOffer::AdButtonPush() {
    filterImage->gameObject().SetActive(true);
    windowAnimation->gameObject().SetActive(true);
    windowAnimation->Restart(WindowAnimation::kShow);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void GameRewardOffer::ShowWindowComplete() { SetButtonsClickable(true); }

void GameRewardOffer::ShowButtonPush() {
    // Nothing is granted here: the reward waits for the video's own word that it was watched.
    adButtonObj->SetActive(false);
    SetButtonsClickable(false);
    videoShowing_ = true;
    video->Show(myPlacementId);
}

void GameRewardOffer::CloseButtonPush() {
    SetButtonsClickable(false);
    windowAnimation->Restart(WindowAnimation::kClose);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void GameRewardOffer::CloseWindowComplete() { filterImage->gameObject().SetActive(false); }

void GameRewardOffer::OnVideoFinish(std::string_view, ShowResult result) {
    // HouseAdvert tells every registered listener of a finish, so one that this offer did not ask
    // for is dropped here.
    if (!videoShowing_) return;
    videoShowing_ = false;
    if (result == ShowResult::Finished) {
        rewardCount_ = rewardGames_;
        WriteCount();
        rewardCountText->gameObject().SetActive(true);
    } else {
        rewardCount_ = 0;
    }
    filterImage->gameObject().SetActive(false);
    // The CLOSE animation is not played on this path, so the window is shrunk to nothing directly.
    windowAnimation->gameObject().transform().localScale = Vec3{0.0f};
}

void GameRewardOffer::CountTextUpdate() {
    if (rewardCount_ <= 0) return;
    // A grant of 3 reads 2, then 1, and the third call hides the text.
    --rewardCount_;
    if (rewardCount_ <= 0) {
        rewardCountText->gameObject().SetActive(false);
    } else {
        WriteCount();
    }
}

void GameRewardOffer::SetButtonsClickable(bool clickable) {
    showButton->interactable = clickable;
    cancelButton->interactable = clickable;
}

void GameRewardOffer::WriteCount() { rewardCountText->SetText(CountText(rewardCount_)); }

}  // namespace medal
