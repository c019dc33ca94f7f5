#pragma once
#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace medal {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A piece of behaviour or data attached to a scene object. The engine calls the hooks; a component
// never calls another's hooks itself.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Only for bodies with a collider that opted in (Collider::contactEvents).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    // The player is closing the app; sent before the focus loss that saves.
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Starts a timed routine owned by this component; it stops when the object is deactivated or
    // destroyed. An inactive object starts nothing and gets an empty handle.
    template <class T>
    RoutineHandle StartRoutine(Routine<T> routine) {
        if (!CanStartRoutine()) return {};
        return Scheduler().Start(std::move(routine), this);
    }
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle h) const;

private:
    friend class GameObject;
    friend class Scene;
    bool CanStartRoutine() const;
    static RoutineScheduler& Scheduler();
    // Calls OnEnable/OnDisable when this component starts or stops taking part in the frame.
    void RefreshLive();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
};

}  // namespace medal
