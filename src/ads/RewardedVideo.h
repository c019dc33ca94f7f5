#pragma once
#include <string_view>

#include "ads/RewardedVideoListener.h"

namespace medal {

// The rewarded-video service the offers of every game use:
//   if (!video.IsInitialized()) video.Initialize(RewardedVideo::GAME_ID);
//   video.AddListener(*this);                  // when the offer's scene starts
//   if (video.IsReady()) video.Show(RewardedVideo::PLACEMENT_ID);
//   ... OnVideoFinish(placement, result)       // exactly once per Show, on the frame loop
//   video.RemoveListener(*this);               // when the offer goes away
// A Show that cannot play (not ready, an error, a time-out) still finishes, with `Failed`, so no
// caller waits for ever.
class RewardedVideo {
public:
    static constexpr std::string_view PLACEMENT_ID = "rewardedVideo";
    static constexpr std::string_view GAME_ID = "medal-arcade";

    virtual ~RewardedVideo() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::string_view gameId) = 0;
    virtual void AddListener(RewardedVideoListener& listener) = 0;
    virtual void RemoveListener(RewardedVideoListener& listener) = 0;
    // True when a video can be shown now.
    virtual bool IsReady() const = 0;
    virtual void Show(std::string_view placementId) = 0;
    // True while a video covers the screen: nothing of the game under it is to be worked.
    virtual bool IsShowing() const = 0;

    // The service the app runs with (on the desktop the house advert); nullptr before it exists.
    static RewardedVideo* Current();
    // Made current by the service itself; tests may put a double in its place.
    static void SetCurrent(RewardedVideo* service);
};

}  // namespace medal
