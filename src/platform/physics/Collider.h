#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicsWorld.h"

class btCollisionShape;
class btRigidBody;
class btVector3;

namespace medal {

class Rigidbody;

// The shape of a scene object for physics. On an object with a Rigidbody (on it or above it) the
// collider gives that body its shape; without one it is a static body of its own. A trigger
// collider pushes nothing and reports objects entering, staying in and leaving it, once per
// object and step, to every component of both objects (OnTriggerEnter / Stay / Exit).
class Collider : public Component, private PhysicsWorld::Owner {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0.0f};       // offset from the object's origin, in its own axes
    float friction = 0.5f;   // combined by product with the other body's
    float restitution = 0.0f;

    // The Rigidbody this collider shapes, if any.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // The shape at the object's current scale, built once and kept.
    btCollisionShape& Shape();
    // Principal moments of inertia of the shape for `mass`, about its centre.
    virtual btVector3 Inertia(float mass);

protected:
    // `margin` is the collision margin of convex shapes other than medals (PhysicsSettings).
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, float margin) = 0;

private:
    friend class Rigidbody;
    void BeforePhysicsStep() override;
    void AfterPhysicsStep() override {}
    void AddStatic();
    void RemoveStatic();

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> static_;  // only without a Rigidbody
    PhysicsWorld* world_ = nullptr;
    Vec3 placedPosition_{0.0f};
    Quat placedRotation_ = kIdentityRotation;
};

// Hands a step's trigger events to the components of both objects.
void DeliverTriggerEvent(const TriggerTracker::Event& event);

}  // namespace medal
