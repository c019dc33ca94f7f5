/*
 * Offers the player a rewarded video for a bonus and holds the game at time scale 0 meanwhile.
 * AdButtonPush opens the window; from there CloseButtonPush resumes play when the closing tween
 * ends, while ShowButtonPush asks for the video and waits. The service's callback, the time-out in
 * Update or a missing service all end that wait in Finish, which settles the reward and resumes
 * play. The static activeFlg decides whether the button may appear.
 */
#include "pusher/PusherGameRewardAd.h"

#include <string>

#include "ads/RewardedVideo.h"
#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/WindowTween.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pusher/PMCGauge.h"
#include "pusher/PusherMain.h"

namespace medal {

namespace {
constexpr const char* kFeverOffer =
    "動画広告を視聴すると\n<color=yellow>3分間PMゲージ上昇量2倍!</color>\n\n<size=25>※一度ボーナスを受け取ると\nJPチャンスに行くまで再度視聴できません。</size>";
constexpr const char* kBallOffer =
    "動画広告を視聴すると\n<color=yellow>ボール9個払い出し!</color>\n\n\n\n\n\n<size=25>※一度ボーナスを受け取ると\nJPチャンスに行くまで再度視聴できません。</size>";
}  // namespace

void PusherGameRewardAd::Start() {
    adButtonObj->SetActive(false);
    window->SetActive(false);
    filterImage->SetEnabled(false);
    RewardedVideo* video = RewardedVideo::Current();
    if (!video) return;
    if (!video->IsInitialized()) video->Initialize(RewardedVideo::GAME_ID);
    video->AddListener(*this);
}

void PusherGameRewardAd::OnDestroy() {
    if (RewardedVideo* video = RewardedVideo::Current()) video->RemoveListener(*this);
    // Leaving the scene with the window open or the video out must not leave the game standing.
    if (paused_) Time::SetTimeScale(SaveLoad::I()->optionData.gameSpeed);
}

void PusherGameRewardAd::Update() {
    const RewardedVideo* video = RewardedVideo::Current();
    // The button is only ever switched on here, so after a failed video it returns once another is
    // ready.
    if (activeFlg && !adButtonObj->activeSelf() && video && video->IsReady()) adButtonObj->SetActive(true);
    if (!waiting_) return;
    // The service promises one finish per show; should it never come, the game does not wait on it.
    waitedSeconds_ += Time::unscaledDeltaTime();
    if (!video || waitedSeconds_ > VIDEO_TIME_OUT_SECONDS) Finish(ShowResult::Failed);
}

void PusherGameRewardAd::AdButtonPush() {
    ++offers;
    if (SaveLoad::I()->pusherData.feverFlag) {
        feverText->gameObject().SetActive(false);
        mainText->SetText(kFeverOffer);
    } else {
        feverText->gameObject().SetActive(true);
        mainText->SetText(kBallOffer);
        // showCount runs from 0 to 2, so the text counts down 3, 2, 1 and includes the video now
        // on offer.
        feverText->SetText("さらにあと" + std::to_string(FEVER_EVERY - showCount) +
                           "回視聴すると\n<color=yellow>FEVER MODEプレゼント!</color>");
    }
    Time::SetTimeScale(0.0f);
    paused_ = true;
    filterImage->SetEnabled(true);
    // Both buttons stay dead until the opening tween calls ShowWindowComplete.
    SetButtons(false);
    // The game stands still, so the window moves on real time.
    WindowTween::Open(*window, true, [this] { ShowWindowComplete(); });
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void PusherGameRewardAd::ShowWindowComplete() { SetButtons(true); }

void PusherGameRewardAd::ShowButtonPush() {
    activeFlg = false;
    adButtonObj->SetActive(false);
    SetButtons(false);
    // Set before Show, because OnVideoFinish drops a finish that arrives while nothing is waited
    // for.
    waiting_ = true;
    waitedSeconds_ = 0.0f;
    RewardedVideo* video = RewardedVideo::Current();
    if (!video) {
        Finish(ShowResult::Failed);
        return;
    }
    video->Show(myPlacementId);
}

void PusherGameRewardAd::CloseButtonPush() {
    SetButtons(false);
    WindowTween::Close(*window, true, [this] { CloseWindowComplete(); });
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

// Time stands still until the tween has ended. activeFlg is untouched, so declining keeps the
// offer.
void PusherGameRewardAd::CloseWindowComplete() {
    window->SetActive(false);
    Resume();
}

void PusherGameRewardAd::OnVideoFinish(std::string_view placementId, ShowResult result) {
    // A finish for another game's offer, or one that came after this offer gave up waiting.
    if (placementId != myPlacementId || !waiting_) return;
    Finish(result);
}

void PusherGameRewardAd::Finish(ShowResult result) {
    // Cleared first, so a later callback for the same show cannot pay twice.
    waiting_ = false;
    ++results[static_cast<std::size_t>(result)];
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (result != ShowResult::Finished) {
        // Only an unfinished video restores the offer; after a reward activeFlg stays false.
        activeFlg = true;
    } else if (pusher.feverFlag) {
        // Assigned, not added: time left from an earlier bonus does not stack.
        PMCGauge::doubleUpTime = PMCGauge::DOUBLE_UP_SECONDS;
    } else {
        const int balls = DaylyEvent::I()->Bonus().pusherRewardBalls;
        pusher.ballPayout += balls;
        ballsGiven += balls;
        // With showCount at 2, this video makes it 3: the count restarts at 0 and PusherMain is
        // left to start the fever when its rules allow.
        if (++showCount >= FEVER_EVERY) {
            showCount = 0;
            PusherMain::rewardedFeverMode = true;
            ++feversOwed;
        }
    }
    window->transform().localScale = Vec3(0.0f);
    window->SetActive(false);
    Resume();
}

void PusherGameRewardAd::SetButtons(bool interactable) {
    showButton->interactable = interactable;
    cancelButton->interactable = interactable;
}

void PusherGameRewardAd::Resume() {
    // Reads the speed from the options rather than assuming 1.
    Time::SetTimeScale(SaveLoad::I()->optionData.gameSpeed);
    filterImage->SetEnabled(false);
    paused_ = false;
}

}  // namespace medal
