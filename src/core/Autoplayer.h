#pragma once
#include <nlohmann/json.hpp>

namespace medal {

// A scripted player for one scene: plays it frame by frame in `--autoplay` runs and adds its
// own figures to the run's one-line JSON report.
class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    // Called before every frame, to press, hold or release like a player would.
    virtual void Frame() = 0;
    virtual void Report(nlohmann::json& report) = 0;
};

}  // namespace medal
