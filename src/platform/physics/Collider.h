#pragma once
#include <memory>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicsWorld.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;
class btVector3;

namespace medal {

class Rigidbody;

// The shape of a scene object for physics. On an object with a Rigidbody (on it or above it) the
// collider gives that body its shape; without one it is a static body of its own. A trigger
// collider pushes nothing and reports objects entering, staying in and leaving it, once per
// object and step, to the components of both bodies' objects, and of a child shape's own object
// too (OnTriggerEnter / Stay / Exit). A trigger
// on a body that also has solid colliders (a pocket on a turning dish) rides along with the body
// as a sensor of its own: the body stays solid where its solid colliders are, and the trigger
// never acts as a wall.
class Collider : public Component, private PhysicsWorld::Owner {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0.0f};       // offset from the object's origin, in its own axes
    float friction = 0.5f;   // combined by product with the other body's
    float restitution = 0.0f;
    // Opts in to OnCollisionEnter / Stay / Exit for the solid contacts of the body this collider
    // belongs to, sent to that body's object. Bodies that did not opt in cost nothing for it.
    bool contactEvents = false;

    // The Rigidbody this collider shapes, if any.
    Rigidbody* attachedRigidbody() const;
    // The object that stands for this collider in the physics events: the object of the body it
    // shapes, or its own when it has no body or rides on one as a sensor. Its tag is the tag every
    // check on the collider reads, whichever child collider of the body did the touching.
    GameObject& bodyObject() const;
    bool CompareTag(std::string_view tag) const;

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
    btRigidBody& OwnBody();
    void AddStatic();
    void RemoveStatic();
    // As a sensor riding on `body`, `offset` from its pose. Joining again only takes the new offset,
    // so a pocket that stays in the world keeps its pairs (no second enter) while the body's other
    // colliders change.
    void JoinAsSensor(Rigidbody& body, const btTransform& offset);
    void LeaveAsSensor();
    // Goes where its body goes: through the next step's substeps, or at once.
    void FollowBody(const btTransform& bodyPose, bool smooth);

    std::unique_ptr<btCollisionShape> shape_;
    // Its own body: as a static collider without a Rigidbody, or as a sensor riding on one.
    std::unique_ptr<btRigidBody> own_;
    Rigidbody* sensorOf_ = nullptr;
    btTransform sensorOffset_ = btTransform::getIdentity();
    PhysicsWorld* world_ = nullptr;
    Vec3 placedPosition_{0.0f};
    Quat placedRotation_ = kIdentityRotation;
};

// Hands a step's trigger events to the components of both objects, and its contact events to the
// objects of the bodies that opted in.
void DeliverTriggerEvent(const TriggerTracker::Event& event);

// Marks a body whose contacts are reported (a collision flag Bullet itself never sets or reads).
void SetReportsContacts(btCollisionObject& body, bool reports);

}  // namespace medal
