#pragma once
#include <vector>

#include <LinearMath/btVector3.h>

class btRigidBody;
class btCollisionObject;
class btDispatcher;
class btPersistentManifold;

namespace medal {

struct PhysicsSettings;

// Sleeping that follows real contact instead of Bullet's islands. Bullet groups bodies whose
// bounding boxes overlap, so a whole pile is one island and one creeping medal keeps it awake.
// Here each body sleeps on its own: a body that has stopped is frozen (it becomes static, so it
// costs nothing in the solver yet still holds up what rests on it) and wakes, with its mass back,
// when a body touching it moves fast relative to it, presses into it, pulls away from under it,
// or is a kinematic body moving at the contact in any direction. Uses the bodies' userIndex3.
class ContactSleeping {
public:
    explicit ContactSleeping(const PhysicsSettings& settings);

    // A dynamic body in the world comes under this policy; mass and inertia are what it gets back
    // when it wakes. It must use DISABLE_DEACTIVATION so that Bullet's own sleeping stays out.
    void Add(btRigidBody& body, btScalar mass, const btVector3& inertia);
    // Wakes the body (so it leaves with its mass) and forgets it.
    void Remove(btRigidBody& body);
    bool Contains(const btRigidBody& body) const;
    void Wake(btRigidBody& body);
    bool IsFrozen(const btRigidBody& body) const;
    // A body about to leave the world: wakes the frozen bodies that touch it, which would
    // otherwise hang in the air where it held them.
    void WakeTouching(const btCollisionObject& body, btDispatcher& dispatcher);

    // Runs after every substep of `dt` seconds; `up` is the direction against gravity.
    void Update(btDispatcher& dispatcher, btScalar dt, const btVector3& up);

    int frozenCount() const { return frozen_; }
    int bodyCount() const { return static_cast<int>(records_.size()); }

private:
    struct Record {
        btRigidBody* body;
        btScalar mass;
        btVector3 inertia;
        btScalar stillTime;
        bool frozen;
        bool touchedFast;
    };

    Record* Find(const btCollisionObject* object);
    void Freeze(Record& r);
    void Thaw(Record& r);
    void Judge(Record& self, const btCollisionObject& other, const btPersistentManifold& m,
               bool selfIsBody0, const btVector3& up);

    const PhysicsSettings& settings_;
    std::vector<Record> records_;
    int frozen_ = 0;
};

}  // namespace medal
