#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace medal {

// Bullet's dynamics world with the contact manifolds of its continuous collision kept in an
// array that keeps its capacity from substep to substep. Bullet empties that array by freeing
// it, and a single medal fast enough to be swept then costs a heap allocation every substep.
class MedalDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace medal
