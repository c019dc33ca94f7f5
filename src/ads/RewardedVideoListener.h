#pragma once
#include <string_view>

#include "ads/ShowResult.h"

namespace medal {

// What a rewarded-video offer hears from the service, always on the frame loop's thread.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    // Exactly once for every Show, however the show ended.
    virtual void OnVideoFinish(std::string_view placementId, ShowResult result) = 0;
    virtual void OnVideoReady(std::string_view /*placementId*/) {}
    virtual void OnVideoError(std::string_view /*message*/) {}
    virtual void OnVideoStart(std::string_view /*placementId*/) {}
};

}  // namespace medal
