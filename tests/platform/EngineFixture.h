#pragma once
#include <functional>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace medal::testing {

// A headless engine with one scene built by the test, stepped frame by frame.
class EngineFixture {
public:
    explicit EngineFixture(std::function<void(Scene&)> build = [](Scene&) {}, float frameRate = 30.0f)
        : frameDelta_(1.0f / frameRate) {
        // The frames are paced at the rate they are stepped at, as the game's are.
        engine_.targetFrameRate = static_cast<int>(frameRate);
        engine_.scenes().Register({0, "Test", std::move(build), 0.02f});
        engine_.scenes().LoadScene(0);
        engine_.scenes().ApplyPendingLoad();
    }
    Engine& engine() { return engine_; }
    Scene& scene() { return *engine_.scenes().activeScene(); }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) engine_.RunFrame(frameDelta_);
    }
    float frameDelta() const { return frameDelta_; }

private:
    HeadlessBackend backend_;
    // Built from backend_, which must therefore stay declared above it.
    Engine engine_{backend_};
    float frameDelta_;
};

}  // namespace medal::testing
