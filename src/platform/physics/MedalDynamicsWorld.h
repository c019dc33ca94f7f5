#pragma once
#include <vector>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/BodySet.h"
#include "platform/physics/MedalIslands.h"

class btBroadphaseInterface;

namespace medal {

struct PhysicsSettings;
class MedalDispatcher;

// Bullet's dynamics world with three changes to the substep.
// Its simulation islands are found and solved by MedalIslands, which gives the solver what
// Bullet's island manager would, over passes that wait less on memory.
// The contact manifolds of its continuous collision are kept in an array that keeps its capacity
// from substep to substep. Bullet empties that array by freeing it, and a single medal fast
// enough to be swept then costs a heap allocation every substep.
// A fast medal that would end the substep deeper than the allowed penetration in what it touches
// moves only the part of the substep that keeps it out, as Bullet's sweep does for its centre. The
// sweep is a sphere round the centre and cannot see the rim: a tilted medal landing on its rim
// spins flat, and the solver, converging over few iterations, leaves its far rim still falling,
// millimetres into the face it lands on. Uses the bodies' userIndex2 while it integrates. The
// manifolds it checks are those of the fast bodies, found among the dispatcher's entries, which
// name each manifold's bodies and whether it may hold points: in a large pile most manifolds are
// frozen medals', spread over memory far beyond the cache. On the 1200-medal table bench a pass
// reading every manifold took 1.4-1.5 ms a step. Asking the broadphase instead, for each fast
// body's neighbours and their pairs, walks its tree and hash table, which the pile spreads over
// ever more memory: at 1200 medals that took 19 times its time at 300 for 4.7 times the fast bodies.
class MedalDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    MedalDynamicsWorld(MedalDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                       btCollisionConfiguration* configuration, const PhysicsSettings& settings);

    // Bullet moves only the bodies that had mass when they joined the world: one that joined
    // kinematic and has been made dynamic is added to them here (once).
    void KeepMoving(btRigidBody& body);

    void solveConstraints(btContactSolverInfo& info) override;

protected:
    void calculateSimulationIslands() override;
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
    // Bullet's deterministic pair order and a world that solves all in one group keep Bullet's
    // own island passes.
    bool OwnIslands() const;

    const PhysicsSettings& settings_;
    MedalDispatcher& dispatcher_;
    std::vector<Fast> fast_;
    BodySet fastBodies_;
    btManifoldArray manifolds_;
    MedalIslands islands_;
};

}  // namespace medal
