#pragma once
#include <array>
#include <string>

#include "ads/RewardedVideoListener.h"
#include "platform/Component.h"

namespace medal {

class Button;
class GameObject;
class Image;
class Text;

// The pusher's rewarded-video offer. Outside a fever a watched video pays field balls and every
// third one owes a fever; during a fever it doubles the premium gauge's rise for three minutes.
// Once a bonus is received the offer is withdrawn until the next jackpot chance of any kind
// starts. The game stands still while the offer window is open or the video plays.
class PusherGameRewardAd : public Component, public RewardedVideoListener {
public:
    static constexpr int FEVER_EVERY = 3;                 // videos outside a fever that owe a fever
    static constexpr float VIDEO_TIME_OUT_SECONDS = 90.0f;  // real time; longer than any show

    // For the life of the app, never saved.
    static inline bool activeFlg = true;
    static inline int showCount = 0;

    GameObject* window = nullptr;  // "MainWindow": grown on SHOW, shrunk on CLOSE
    GameObject* adButtonObj = nullptr;
    Image* filterImage = nullptr;
    Text* mainText = nullptr;
    Text* feverText = nullptr;
    Button* showButton = nullptr;
    Button* cancelButton = nullptr;
    std::string myPlacementId = "rewardedVideo";

    int offers = 0;                    // windows opened
    std::array<int, 3> results{};      // finishes by ShowResult
    int ballsGiven = 0;                // field balls the watched videos paid
    int feversOwed = 0;                // fevers the watched videos earned

    void AdButtonPush();
    void ShowButtonPush();
    void CloseButtonPush();
    void ShowWindowComplete();
    void CloseWindowComplete();
    bool windowOpen() const { return paused_; }
    bool waitingForVideo() const { return waiting_; }

    void OnVideoFinish(std::string_view placementId, ShowResult result) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(ShowResult result);
    void SetButtons(bool interactable);
    void Resume();

    bool paused_ = false;    // the time scale stands at 0 for the window or the video
    bool waiting_ = false;   // a Show has been asked for and has not finished
    float waitedSeconds_ = 0.0f;
};

}  // namespace medal
