#pragma once
#include <string>
#include <string_view>

#include "ads/RewardedVideoListener.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace medal {

class Button;
class RewardedVideo;
class WindowAnimation;

// The rush chance's rewarded retry: when a rush ends early, offers to continue it once for a
// watched video. It waits up to 5 s of real time for a video, opens its window, shows the video
// when asked and reports in `rewardResult` what came of it, which the rush reads.
class RushChanceRewardAd : public Component, public RewardedVideoListener {
public:
    enum class RewardResult : int { Progressing = 0, Success = 1, Failed = 2 };

    static constexpr float READY_WAIT_SECONDS = 5.0f;  // real time
    static constexpr float AFTER_ANSWER_SECONDS = 1.5f;
    static constexpr float SHOW_DELAY_SECONDS = 1.0f;

    WindowAnimation* rewardWindowAnimation = nullptr;  // "SHOW" and "CLOSE"
    Button* showButton = nullptr;                      // "WindowImage/ShowButton"
    Button* cancelButton = nullptr;                    // "WindowImage/CancelButton"
    RewardResult rewardResult = RewardResult::Progressing;
    std::string myPlacementId{"rewardedVideo"};
    // The service the offer asks; the app's own unless a test puts another in.
    RewardedVideo* video = nullptr;

    void Start() override;
    void OnDestroy() override;

    Routine<> RewardAd_RetryRush();
    void ShowButton();
    void CancelButton();
    void ShowWindowCompleted();

    void OnVideoFinish(std::string_view placementId, ShowResult result) override;
    void OnVideoError(std::string_view message) override;

private:
    Routine<> RewardAdShow();
    void SetButtonsInteractable(bool interactable);

    bool listening_ = false;
    bool asked_ = false;  // a show was asked for and has not answered yet
};

}  // namespace medal
