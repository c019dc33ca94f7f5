/*
 * Runs the game one frame at a time. RunFrame takes in events, gives birth to pending objects,
 * moves the clocks on, and then runs physics steps, updates, routines, tweens, late updates and
 * drawing in that order. Freeing destroyed objects and applying a pending scene load wait until
 * the frame is drawn. Time, input, screen and UI state are static and outlive an engine, so the
 * constructor resets them.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiEventSystem.h"

namespace medal {

Engine::Engine(Backend& backend) : backend_(backend) {
    current_ = this;
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    // A press held in an earlier engine must not turn into a click or a drag in this one.
    UiEventSystem::Reset();
}

// Scenes go first and current_ is cleared last, because objects being torn down can still reach
// the engine through Engine::current().
Engine::~Engine() {
    scenes_.UnloadAll();
    routines_.StopAll();
    TweenManager::I().KillAll();
    current_ = nullptr;
}

void Engine::SendApplicationFocus(bool focus) {
    scenes_.ForEachScene([focus](Scene& s) { s.SendApplicationFocus(focus); });
}

void Engine::SendApplicationQuit() {
    scenes_.ForEachScene([](Scene& s) { s.SendApplicationQuit(); });
}

void Engine::FixedSteps(float scaledDelta) {
    accumulator_ += scaledDelta;
    const float step = Time::fixedDeltaTime();
    if (step <= 0.0f) return;
    while (accumulator_ >= step) {
        // The remainder stays for later frames: with a step of 0.02 s, a delta of 0.05 s runs two
        // steps and carries 0.01 s over.
        accumulator_ -= step;
        Time::inFixedStep_ = true;
        scenes_.ForEachScene([step](Scene& s) {
            s.FixedUpdate();
            if (s.hasPhysics()) s.physics().Step(step);
        });
        Time::inFixedStep_ = false;
        ++physicsSteps_;
    }
}

float Engine::SimulatedDelta(float realDelta) const {
    float limit = maximumDeltaTime;
    // At 30 frames per second the limit is 2 / 30, about 0.067 s, so a stall of 0.2 s simulates
    // only 0.067 s. Without a positive target, maximumDeltaTime alone limits it.
    if (targetFrameRate > 0) limit = std::min(limit, CATCH_UP_FRAMES / static_cast<float>(targetFrameRate));
    return std::min(realDelta, limit);
}

void Engine::RunFrame(float realDelta) {
    const AppEvents events = backend_.PollEvents();
    if (events.focusGained) SendApplicationFocus(true);
    if (events.quit) SendApplicationQuit();
    if (events.focusLost || events.quit) SendApplicationFocus(false);
    if (events.quit) quit_ = true;

    scenes_.ForEachScene([](Scene& s) {
        s.BirthPending();
        s.RunStarts();
    });

    const float scaled = SimulatedDelta(realDelta) * Time::timeScale();
    // The unscaled clocks take the whole real delta, without the cap or the time scale that the
    // game's clock gets.
    Time::unscaledDeltaTime_ = realDelta;
    Time::deltaTime_ = scaled;
    Time::time_ += scaled;
    Time::realtime_ += realDelta;

    FixedSteps(scaled);
    scenes_.ForEachScene([](Scene& s) { s.Update(); });
    routines_.Tick(scaled, realDelta);
    TweenManager::I().Update(scaled, realDelta);
    scenes_.ForEachScene([](Scene& s) { s.LateUpdate(); });
    backend_.Render(scenes_);
    routines_.TickEndOfFrame();
    scenes_.ForEachScene([](Scene& s) { s.FreeDestroyed(); });
    scenes_.ApplyPendingLoad();
    ++Time::frameCount_;
    Input::EndFrame();
    backend_.EndFrame(targetFrameRate);
}

}  // namespace medal
