/*
 * Turns changes in a component's state into its Awake, OnEnable and OnDisable hooks, and passes
 * its routine calls to the engine's scheduler.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace medal {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    if (!owner_ || !owner_->born_) return;
    const bool objectLive = owner_->activeInHierarchy() && !owner_->destroyed();
    if (objectLive && !awoken_) {
        // Set before the call, so a RefreshLive triggered from inside Awake does not run it again.
        // Awake runs even on a disabled component.
        awoken_ = true;
        Awake();
    }
    // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
    const bool live = objectLive && enabled_ && awoken_;
    if (live == live_) return;
    live_ = live;
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::CanStartRoutine() const { return owner_ && owner_->activeInHierarchy() && !owner_->destroyed(); }

RoutineScheduler& Component::Scheduler() { return Engine::current().routines(); }

void Component::StopRoutine(RoutineHandle h) { Scheduler().Stop(h); }

void Component::StopAllRoutines() { Scheduler().StopOwner(this); }

bool Component::IsRoutineRunning(RoutineHandle h) const { return Scheduler().IsRunning(h); }

}  // namespace medal
