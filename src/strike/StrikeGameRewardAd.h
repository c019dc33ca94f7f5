#pragma once
#include <string>
#include <string_view>

#include "ads/RewardedVideoListener.h"
#include "platform/Component.h"

namespace medal {

class Button;
class GameObject;
class Image;
class RewardedVideo;
class Text;
class WindowAnimation;

// The strike game's rewarded offer: after a rewarded video watched to its end, the next 7 games
// start with one extra ball. The reward is granted only when the video reports that it was
// finished; while a video plays the offer stays hidden, and a failed, skipped or timed-out video
// closes the offer with nothing granted.
class StrikeGameRewardAd : public Component, public RewardedVideoListener {
public:
    static constexpr int REWARD_GAMES = 7;

    WindowAnimation* windowAnimation = nullptr;  // "SHOW" and "CLOSE"; buttons under "WindowImage/"
    Button* showButton = nullptr;
    Button* cancelButton = nullptr;
    Text* rewardCountText = nullptr;
    GameObject* adButtonObj = nullptr;
    Image* filterImage = nullptr;
    std::string myPlacementId{"rewardedVideo"};
    // The service the offer asks; the app's own unless a test puts another in.
    RewardedVideo* video = nullptr;

    // Games left with the extra ball; one value for the app run, not saved.
    static int RewardCount() { return rewardCount; }
    static void ResetRewardCount() { rewardCount = 0; }
    bool videoShowing() const { return videoShowing_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AdButtonPush();
    void ShowButtonPush();
    void CloseButtonPush();
    void ShowWindowComplete();
    void CloseWindowComplete();
    // Called at the end of every game: one rewarded game fewer.
    void CountTextUpdate();

    void OnVideoFinish(std::string_view placementId, ShowResult result) override;

private:
    void SetButtonsClickable(bool clickable);
    void WriteCount();

    static inline int rewardCount = 0;
    bool videoShowing_ = false;
    bool listening_ = false;
};

}  // namespace medal
