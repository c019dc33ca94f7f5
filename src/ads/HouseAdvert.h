#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ads/RewardedVideo.h"
#include "ads/ShowcaseMotion.h"
#include "platform/Bitmap.h"
#include "platform/Math.h"
#include "platform/Component.h"

namespace medal {

class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
class Transform;

// The desktop's rewarded video: no ad network, so a house advert for the game's own modes. A show
// covers the screen with a showcase of one mode, drawn live (its pieces fall and bounce frame by
// frame) to that mode's music, counts down on real time and offers a skip button: watched to the
// end it finishes `Finished`, skipped `Skipped`. A show that cannot start, or that is still not
// over after TIME_OUT_SECONDS of real time (its countdown stands still while the window has lost
// focus), finishes `Failed`. Every show gets exactly one finish, delivered from Update.
class HouseAdvert : public Component, public RewardedVideo {
public:
    static constexpr float SHOW_SECONDS = 15.0f;
    static constexpr float TIME_OUT_SECONDS = 60.0f;

    // A mode the advert can show: which of the game's own modes, to which music, in which look.
    // Only a mode whose scene the app has is shown: the advert never shows what cannot be played.
    struct Showcase {
        std::string_view scene;  // the mode's scene, by name
        std::string_view title;
        std::string_view tagline;
        int bgm;  // a BGM_Code
        ShowcaseMotion::Kind motion;
        Color background;
        Color piece;
    };

    // false: no video can be had (IsReady is false and a Show fails), for the "no video" paths.
    bool available = true;

    GameObject* screen = nullptr;  // the full-screen cover, inactive between shows
    Image* background = nullptr;
    Text* titleText = nullptr;
    Text* taglineText = nullptr;
    Text* countdownText = nullptr;
    Button* skipButton = nullptr;
    AudioSource* musicSource = nullptr;
    std::vector<Image*> pieces;  // the showcase's moving pieces
    Transform* shelf = nullptr;  // the pusher's shelf, and the table it slides on
    GameObject* table = nullptr;
    GameObject* floor = nullptr;  // where the rain lands
    Bitmap pieceTexture;         // the medal they show
    std::vector<Showcase> showcases;  // shown in turn, one per show

    // Builds the advert and its screen on the resident object and makes it the current service.
    static HouseAdvert& Install(GameObject& residentRoot);

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::string_view gameId) override;
    void AddListener(RewardedVideoListener& listener) override;
    void RemoveListener(RewardedVideoListener& listener) override;
    bool IsReady() const override;
    void Show(std::string_view placementId) override;

    bool IsShowing() const override { return showing_; }

    void SkipButtonPush();
    // The showcase of the running (or last) show.
    int showcaseIndex() const { return showcase_; }
    float secondsLeft() const { return remaining_; }

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

private:
    struct Finish {
        std::string placementId;
        ShowResult result;
    };

    void Begin(std::string_view placementId);
    void End(ShowResult result);
    // Steps the showcase and puts its pieces and shelf where it says.
    void Animate(float dt);
    void ShowCountdown();
    void Deliver(const Finish& finish);
    // The next showcase after `showcase_` whose scene exists; -1 when none does.
    int NextShowcase() const;

    std::vector<RewardedVideoListener*> listeners_;
    std::vector<Finish> pending_;  // shows that could not start, finished on the next Update
    ShowcaseMotion motion_;
    std::string placementId_;
    bool initialized_ = false;
    bool showing_ = false;
    bool focused_ = true;
    float remaining_ = 0.0f;  // seconds of the countdown
    float elapsed_ = 0.0f;    // real seconds since Show, focus or not
    int showcase_ = -1;
    int shownSecond_ = -1;
};

}  // namespace medal
