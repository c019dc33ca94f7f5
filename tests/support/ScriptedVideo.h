#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ads/RewardedVideo.h"

namespace medal::testing {

// A rewarded-video service whose readiness and answers the test decides: a show starts when the
// game asks and ends only when the test says how.
class ScriptedVideo : public RewardedVideo {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::string_view) override { initialized = true; }
    void AddListener(RewardedVideoListener& l) override { listener = &l; }
    void RemoveListener(RewardedVideoListener& l) override {
        if (listener == &l) listener = nullptr;
    }
    bool IsReady() const override { return ready; }
    bool IsShowing() const override { return showing; }
    void Show(std::string_view placement) override {
        shows.emplace_back(placement);
        showing = true;
    }
    // The show ends with `result`, told to the listener as the service would.
    void Finish(ShowResult result) {
        showing = false;
        if (listener) listener->OnVideoFinish(RewardedVideo::PLACEMENT_ID, result);
    }

    bool initialized = false;
    bool ready = true;
    bool showing = false;
    RewardedVideoListener* listener = nullptr;
    std::vector<std::string> shows;
};

}  // namespace medal::testing
