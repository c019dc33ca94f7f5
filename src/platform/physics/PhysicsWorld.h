#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>

#include "platform/Math.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/TriggerTracker.h"

class btDefaultCollisionConfiguration;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace medal {

class MedalCollision;
class MedalDispatcher;
class MedalDynamicsWorld;
class ContactSleeping;

// One Bullet world per scene, stepped by the frame loop one fixed step at a time. Each step runs
// the configured substeps, moves kinematic bodies smoothly through them (so that what rests on
// them rides along, and what contact sleeping carries on them moves with them), keeps contact
// sleeping and reports trigger pairs once per step. Bodies are Bullet rigid bodies owned by the
// caller (the physics components); the world holds them while they are enabled and lets go
// without freeing them. Uses each body's userIndex.
class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;

    // What a body stands for in the scene; the world keeps the two in step around every step.
    class Owner {
    public:
        // A pose set on the scene object since the last step moves the body there.
        virtual void BeforePhysicsStep() = 0;
        // The pose of a body that moved goes back to the scene object.
        virtual void AfterPhysicsStep() = 0;

    protected:
        ~Owner() = default;
    };

    explicit PhysicsWorld(const PhysicsSettings& settings = PhysicsSettings{});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Reaches every body, asleep or not.
    void SetGravity(const Vec3& g);
    Vec3 gravity() const { return gravity_; }
    // Advances exactly one fixed step of `dt` seconds.
    void Step(float dt);
    long long stepCount() const { return steps_; }
    const PhysicsSettings& settings() const { return settings_; }

    // A body joins as static (mass 0), kinematic (its kinematic flag) or dynamic; `mass` and
    // `inertia` are what a dynamic body has (and gets back when it wakes or stops being kinematic).
    void AddBody(btRigidBody& body, int layer, float mass, const btVector3& inertia, Owner* owner = nullptr);
    void RemoveBody(btRigidBody& body);
    bool Contains(const btRigidBody& body) const;
    void SetLayer(btRigidBody& body, int layer);
    // A kinematic body stops where it is and is moved only by MoveKinematic; a dynamic one falls again.
    void SetKinematic(btRigidBody& body, bool kinematic);
    void SetMass(btRigidBody& body, float mass, const btVector3& inertia);
    // Moves a kinematic body to `target` over the next step, through every substep.
    void MoveKinematic(btRigidBody& body, const btTransform& target);
    // Puts a body somewhere without passing through the space between.
    void Teleport(btRigidBody& body, const btTransform& pose);
    // A force acting through the whole next step (units of mass x length / s^2).
    void AddForce(btRigidBody& body, const btVector3& force, const btVector3& torque);
    void Wake(btRigidBody& body);
    bool IsSleeping(const btRigidBody& body) const;

    // Layers that do not collide never meet in the broadphase; triggers follow the same matrix.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Called at the end of every step with that step's trigger events.
    void SetTriggerHandler(std::function<void(const TriggerTracker::Event&)> handler);

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int frozenCount() const;
    long long fallbackCount() const;

    btDiscreteDynamicsWorld& world();

private:
    struct Slot {
        btRigidBody* body;
        int layer;
        float mass;
        btVector3 inertia;
        Owner* owner;
    };
    struct Kinematic {
        btRigidBody* body;
        btTransform from;
        btTransform to;
        bool moving;
    };
    struct Force {
        btRigidBody* body;
        btVector3 force;
        btVector3 torque;
    };

    Slot& SlotOf(const btRigidBody& body);
    void Reinsert(btRigidBody& body);
    void MakeDynamic(Slot& slot);
    Kinematic* FindKinematic(const btRigidBody& body);
    void MoveKinematicBodies(float fraction);
    void SleepStoppedKinematics();
    void RemoveListed(const btRigidBody& body);

    PhysicsSettings settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<ContactSleeping> sleeping_;
    std::unique_ptr<MedalDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<MedalDynamicsWorld> world_;
    std::unique_ptr<MedalCollision> medalCollision_;
    TriggerTracker triggers_;
    std::function<void(const TriggerTracker::Event&)> triggerHandler_;
    std::vector<Slot> bodies_;
    std::vector<Kinematic> kinematics_;
    std::vector<Force> forces_;
    int layerMasks_[kLayerCount];
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    long long steps_ = 0;
};

}  // namespace medal
