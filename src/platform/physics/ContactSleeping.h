#pragma once
#include <vector>

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btRigidBody;
class btCollisionObject;
class btPersistentManifold;

namespace medal {

struct PhysicsSettings;
class MedalDispatcher;

// Sleeping that follows real contact instead of Bullet's islands. Bullet groups bodies whose
// bounding boxes overlap, so a whole pile is one island and one creeping medal keeps it awake.
// Here each body sleeps on its own: a body that has stopped is frozen (it becomes static, so it
// costs nothing in the solver yet still holds up what rests on it) and wakes, with its mass back,
// when a body touching it moves fast relative to it, presses into it, pulls away from under it,
// or is a kinematic body moving at the contact in any direction. Uses the bodies' userIndex3.
//
// A body resting on a moving kinematic body (or on a body carried by one) cannot stop, yet it
// still costs the solver nothing to know where it goes: once it has stood still relative to that
// carrier for the sleep delay it is carried. It leaves the solver as a frozen body does but
// moves rigidly with the carrier at every substep (MoveCarried), as a kinematic body with the
// carrier's velocity, so that what it touches sees it move. It wakes when anything but its carrier
// and the bodies carried with it touches it with relative motion or presses into it, when its
// carrier speeds up or turns faster than friction could hold it, and it settles frozen when the
// carrier stops (Settle).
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
    // Whether the two move as one: a carried body and its carrier, or two with the same carrier.
    bool RideTogether(const btCollisionObject& a, const btCollisionObject& b) const;
    // A body about to leave the world: wakes the frozen bodies that touch it, which would
    // otherwise hang in the air where it held them.
    void WakeTouching(const btCollisionObject& body, const MedalDispatcher& dispatcher);

    // Runs after every substep of `dt` seconds under `gravity`.
    void Update(const MedalDispatcher& dispatcher, btScalar dt, const btVector3& gravity);

    // The kinematic `carrier` is about to move by `delta` (new pose = delta x old pose) in the
    // coming substep: the bodies it carries go with it.
    void MoveCarried(const btRigidBody& carrier, const btTransform& delta);
    // The carrier has stopped: what it carries is frozen where it is.
    void Settle(const btRigidBody& carrier);
    // The carrier leaves, jumps or stops being kinematic: what it carries falls again.
    void Release(const btRigidBody& carrier);

    // Frozen bodies, the carried ones among them.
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
        // While frozen: the moving kinematic body it rides, or null when it lies still.
        const btRigidBody* carrier;
        // The carrier's velocity at the body after the last substep, for the carrier's acceleration.
        btVector3 carrierVelocity;
        // While awake: the moving kinematic body under it, directly or through carried bodies,
        // found this substep and the last; stillness counts only against the same one.
        const btRigidBody* support;
        const btRigidBody* lastSupport;
        // It also touches something still or a second carrier: it can be carried by nothing.
        bool mixedSupport;
    };

    Record* Find(const btCollisionObject* object);
    const Record* Find(const btCollisionObject* object) const;
    void Freeze(Record& r);
    void Carry(Record& r, const btRigidBody& carrier);
    void Thaw(Record& r);
    // The moving kinematic body that `body` moves with: itself, or the carrier of a carried body.
    const btRigidBody* MovingFrame(const btRigidBody& body);
    // Whether `body` is slower than the sleep speeds relative to the rigid motion of `frame`.
    static bool StillRelativeTo(const btRigidBody& body, const btRigidBody& frame, const PhysicsSettings& s);
    void Judge(Record& self, const btCollisionObject& other, const btPersistentManifold& m,
               bool selfIsBody0, const btVector3& up);
    // A carried body against a still body or another kinematic one, which move against its carrier.
    void JudgeStill(Record& self, const btRigidBody& other, const btPersistentManifold& m, bool selfIsBody0);

    const PhysicsSettings& settings_;
    std::vector<Record> records_;
    int frozen_ = 0;
};

}  // namespace medal
