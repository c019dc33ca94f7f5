#pragma once
#include <vector>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/BodySet.h"

class btBroadphaseInterface;

namespace medal {

struct PhysicsSettings;
class MedalDispatcher;

// Bullet's dynamics world with two changes to the substep.
// The contact manifolds of its continuous collision are kept in an array that keeps its capacity
// from substep to substep. Bullet empties that array by freeing it, and a single medal fast
// enough to be swept then costs a heap allocation every substep.
// A fast medal that would end the substep deeper than the allowed penetration in what it touches
// moves only the part of the substep that keeps it out, as Bullet's sweep does for its centre. The
// sweep is a sphere round the centre and cannot see the rim: a tilted medal landing on its rim
// spins flat, and the solver, converging over few iterations, leaves its far rim still falling,
// millimetres into the face it lands on. Uses the bodies' userIndex2 while it integrates. The
// manifolds it checks are those of the fast bodies, found among the dispatcher's entries, which
// name each manifold's bodies and whether it may hold points, so that the manifolds of a pile's
// still medals are not read at all.
class MedalDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    MedalDynamicsWorld(MedalDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                       btCollisionConfiguration* configuration, const PhysicsSettings& settings);

    // Bullet moves only the bodies that had mass when they joined the world: one that joined
    // kinematic and has been made dynamic is added to them here (once).
    void KeepMoving(btRigidBody& body);

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    struct Fast {
        btRigidBody* body;
        btTransform end;  // where its solved velocities take it
        btScalar fraction;
        bool pressed;  // already deeper than allowed in something: moves the whole substep
        btVector3 linearVelocity;
        btVector3 angularVelocity;
    };

    void FindFastBodies(btScalar timeStep);
    Fast* FindFast(const btCollisionObject* object);
    // The manifolds of the fast bodies that may hold points, the predictive ones among them, into
    // manifolds_.
    void CollectFastManifolds();
    void Shorten(Fast& fast, const btCollisionObject& other, btScalar timeStep);

    const PhysicsSettings& settings_;
    MedalDispatcher& dispatcher_;
    std::vector<Fast> fast_;
    BodySet fastBodies_;
    btManifoldArray manifolds_;
};

}  // namespace medal
