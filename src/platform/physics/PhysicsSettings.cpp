#include "platform/physics/PhysicsSettings.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace medal {

void PhysicsSettings::ApplyTo(btDiscreteDynamicsWorld& world, btCollisionDispatcher& dispatcher) const {
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_numIterations = solverIterations;
    info.m_warmstartingFactor = warmstartingFactor;
    info.m_splitImpulse = true;
    info.m_erp2 = splitImpulseErp;
    info.m_splitImpulsePenetrationThreshold = splitImpulsePenetrationThreshold;
    if (randomizeSolverOrder) info.m_solverMode |= SOLVER_RANDMIZE_ORDER;
    if (twoFrictionDirections) {
        info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
    }
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    world.getDispatchInfo().m_allowedCcdPenetration = ccdAllowedPenetration;
    gContactBreakingThreshold = contactBreakingThreshold;
    gDbvtMargin = broadphaseMargin;
    // Sleeping bodies keep their boxes; only moving ones are refitted each substep.
    world.setForceUpdateAllAabbs(false);
}

}  // namespace medal
