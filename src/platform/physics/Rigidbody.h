#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicsWorld.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btVector3;
class btTransform;

namespace medal {

class Collider;

enum class ForceMode {
    Force,           // mass x length / s^2, acting through the next physics step
    Acceleration,    // length / s^2 through the next step, whatever the mass
    Impulse,         // mass x length / s, at once
    VelocityChange,  // length / s, at once
};

// A simulated body. Its shape comes from the enabled colliders on its object and on children
// without a body of their own (several make a compound). Trigger colliders beside solid ones
// ride along as sensors of their own, moved with the body through every substep. While the object is active the body is
// in the scene's physics world; deactivating takes it out without freeing it, so pooled objects
// come back at no cost. A kinematic body moves only through MoveKinematic / MovePosition /
// MoveRotation, which carry along what rests on it; switching to kinematic stops a body where it is.
class Rigidbody : public Component, private PhysicsWorld::Owner {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vec3& w);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Kinematic moves, reached by the end of the next physics step.
    void MoveKinematic(const Vec3& position);
    void MovePosition(const Vec3& position) { MoveKinematic(position); }
    void MoveRotation(const Quat& rotation);

    Vec3 position() const;
    Quat rotation() const;
    bool IsSleeping() const;
    void WakeUp();
    // Puts the object and its body on another physics layer at once, keeping its motion.
    void SetLayer(int layer);

    void OnEnable() override;
    void OnDisable() override;

    // For the physics layer's own use.
    btRigidBody& body() { return *body_; }
    void CollidersChanged();
    bool Uses(const Collider& collider) const;

private:
    void BeforePhysicsStep() override;
    void AfterPhysicsStep() override;
    void Build();
    btVector3 InertiaFor(float mass);
    btTransform LocalPose(const Collider& c);
    void Enter();
    void Leave();
    void LeaveBody();
    void JoinSensors();
    void MoveSensors(const btTransform& pose, bool smooth);
    void Move(const Vec3& position, const Quat& rotation);

    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;  // every enabled collider of the body, sensors too
    std::vector<Collider*> sensors_;
    Collider* primary_ = nullptr;       // the first solid collider: friction, restitution, events
    PhysicsWorld* world_ = nullptr;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool built_ = false;
    Vec3 placedPosition_{0.0f};
    Quat placedRotation_ = kIdentityRotation;
};

}  // namespace medal
