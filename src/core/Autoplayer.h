#pragma once
#include <functional>
#include <set>
#include <string>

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

    // Set by the app when the run writes screenshots: writes the frame drawn last under `name`.
    std::function<void(const std::string& name)> capture;

protected:
    // Writes the screen under `name` the first time a moment worth a look happens in the run.
    void CaptureOnce(const std::string& name);

private:
    std::set<std::string> captured_;
};

}  // namespace medal
