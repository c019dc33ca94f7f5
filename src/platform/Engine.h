#pragma once
#include "platform/Backend.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"

namespace medal {

// The frame loop and the owner of everything a frame touches. Exactly one exists at a time;
// components reach it through Engine::current().
class Engine {
public:
    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Backend& backend() { return backend_; }

    int targetFrameRate = 30;
    // Longest stretch of time one frame may simulate, so a stall does not snowball.
    float maximumDeltaTime = 1.0f / 3.0f;
    // With a target frame rate, a late frame catches up at most this many frames' time: the
    // physics steps it adds cannot make the next frame late as well. The game's clock then runs
    // a little behind the wall clock until the frames fit again.
    static constexpr float CATCH_UP_FRAMES = 2.0f;
    // The time one frame of `realDelta` seconds simulates, before the time scale.
    float SimulatedDelta(float realDelta) const;

    // Runs one frame that lasted `realDelta` seconds of wall time.
    void RunFrame(float realDelta);
    void SendApplicationFocus(bool focus);
    void SendApplicationQuit();
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    long long physicsSteps() const { return physicsSteps_; }

private:
    void FixedSteps(float scaledDelta);

    static inline Engine* current_ = nullptr;
    Backend& backend_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    double accumulator_ = 0.0;
    long long physicsSteps_ = 0;
    bool quit_ = false;
};

}  // namespace medal
