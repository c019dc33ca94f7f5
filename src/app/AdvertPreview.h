#pragma once
#include <string>
#include <vector>

#include "ads/RewardedVideoListener.h"
#include "app/SceneRegistry.h"
#include "platform/Component.h"

namespace medal {

// The scene "AdvertPreview": the rewarded video shown once as soon as the scene starts, as an
// offer would show it, so that the house advert can be watched, captured and timed on its own
// (`--scene AdvertPreview --autoplay` reports how the show ended).
class AdvertPreview : public Component, public RewardedVideoListener {
public:
    std::vector<ShowResult> finishes;

    void Start() override;
    void OnDestroy() override;
    void OnVideoFinish(std::string_view placementId, ShowResult result) override;
};

SceneEntry AdvertPreviewSceneEntry();

}  // namespace medal
