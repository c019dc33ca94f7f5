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

// A side game's rewarded offer: after a rewarded video watched to its end, the next few games are
// played with the game's reward. The reward is granted only when the video reports that it was
// finished; while a video plays the offer stays hidden, and a failed, skipped or timed-out video
// closes the offer with nothing granted. Each game keeps its own count of rewarded games left
// and says how the count reads.
class GameRewardOffer : public Component, public RewardedVideoListener {
public:
    WindowAnimation* windowAnimation = nullptr;  // "SHOW" and "CLOSE"; buttons under "WindowImage/"
    Button* showButton = nullptr;
    Button* cancelButton = nullptr;
    Text* rewardCountText = nullptr;
    GameObject* adButtonObj = nullptr;
    Image* filterImage = nullptr;
    std::string myPlacementId{"rewardedVideo"};
    // The service the offer asks; the app's own unless a test puts another in.
    RewardedVideo* video = nullptr;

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

protected:
    // rewardCount is the game's own count, kept for the app run and not saved.
    GameRewardOffer(int& rewardCount, int rewardGames) : rewardCount_(rewardCount), rewardGames_(rewardGames) {}
    virtual std::string CountText(int gamesLeft) const = 0;

private:
    void SetButtonsClickable(bool clickable);
    void WriteCount();

    int& rewardCount_;
    const int rewardGames_;
    bool videoShowing_ = false;
    bool listening_ = false;
};

}  // namespace medal
