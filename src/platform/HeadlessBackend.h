#pragma once
#include "platform/Backend.h"

namespace medal {

// No window, no GL, no audio device: the same frame loop as fast as the CPU allows. Input comes
// only from tests and the autoplay player.
class HeadlessBackend : public Backend {
public:
    bool headless() const override { return true; }
    AppEvents PollEvents() override { return {}; }
    void Render(SceneManager&) override {}
    void EndFrame(int) override {}
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "headless runs draw nothing, so there is no frame to save";
        return false;
    }
};

}  // namespace medal
