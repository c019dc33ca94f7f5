#pragma once
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace medal {

struct PhysicsSettings;

// Bullet's dynamics world with two changes to the substep.
// The contact manifolds of its continuous collision are kept in an array that keeps its capacity
// from substep to substep. Bullet empties that array by freeing it, and a single medal fast
// enough to be swept then costs a heap allocation every substep.
// A fast medal that would end the substep deeper than the allowed penetration in what it touches
// moves only the part of the substep that keeps it out, as Bullet's sweep does for its centre. The
// sweep is a sphere round the centre and cannot see the rim: a tilted medal landing on its rim
// spins flat, and the solver, converging over few iterations, leaves its far rim still falling,
// millimetres into the face it lands on. Uses the bodies' userIndex2 while it integrates.
class MedalDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    MedalDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                       btCollisionConfiguration* configuration, const PhysicsSettings& settings);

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
    void Shorten(Fast& fast, const btCollisionObject& other, btScalar timeStep);

    const PhysicsSettings& settings_;
    std::vector<Fast> fast_;
};

}  // namespace medal
