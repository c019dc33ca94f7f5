#include "overcome/RushChanceRewardAd.h"

#include "ads/RewardedVideo.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

void RushChanceRewardAd::Start() {
    if (!video) video = RewardedVideo::Current();
    if (video) {
        if (!video->IsInitialized()) video->Initialize(RewardedVideo::GAME_ID);
        video->AddListener(*this);
        listening_ = true;
    }
    rewardWindowAnimation->Find(WindowAnimation::kShow)->onEnd = [this] { ShowWindowCompleted(); };
    SetButtonsInteractable(false);
}

void RushChanceRewardAd::OnDestroy() {
    if (listening_) video->RemoveListener(*this);
    listening_ = false;
}

Routine<> RushChanceRewardAd::RewardAd_RetryRush() {
    rewardResult = RewardResult::Progressing;
    asked_ = false;
    float timer = 0.0f;
    // Real time: the wait ends however the game's speed is set.
    while (!(video && video->IsReady())) {
        if (timer > READY_WAIT_SECONDS) co_return;
        timer += Time::unscaledDeltaTime();
        co_await NextFrame();
    }
    rewardWindowAnimation->gameObject().SetActive(true);
    rewardWindowAnimation->Restart(WindowAnimation::kShow);
    // The player answers in the window; a video asked for always answers through the service,
    // which finishes every show, Failed on an error or a time-out.
    co_await WaitUntil([this] { return rewardResult != RewardResult::Progressing; });
    co_await Wait(AFTER_ANSWER_SECONDS);
}

void RushChanceRewardAd::ShowWindowCompleted() { SetButtonsInteractable(true); }

void RushChanceRewardAd::ShowButton() {
    SetButtonsInteractable(false);
    rewardWindowAnimation->Restart(WindowAnimation::kClose);
    StartRoutine(RewardAdShow());
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

Routine<> RushChanceRewardAd::RewardAdShow() {
    co_await Wait(SHOW_DELAY_SECONDS);
    asked_ = true;
    video->Show(myPlacementId);
}

void RushChanceRewardAd::CancelButton() {
    SetButtonsInteractable(false);
    rewardWindowAnimation->Restart(WindowAnimation::kClose);
    rewardResult = RewardResult::Failed;
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void RushChanceRewardAd::OnVideoFinish(std::string_view, ShowResult result) {
    if (!asked_) return;
    asked_ = false;
    rewardResult = result == ShowResult::Finished ? RewardResult::Success : RewardResult::Failed;
}

void RushChanceRewardAd::OnVideoError(std::string_view) {
    // An error while our show is pending is a refusal: the rush must not wait on a video that
    // will not come.
    if (!asked_) return;
    asked_ = false;
    rewardResult = RewardResult::Failed;
}

void RushChanceRewardAd::SetButtonsInteractable(bool interactable) {
    showButton->interactable = interactable;
    cancelButton->interactable = interactable;
}

}  // namespace medal
