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
    // Every box is refreshed each substep, those of frozen medals too. Bullet's broadphase moves a
    // box left alone for two substeps into its tree of fixed boxes and back when the body wakes,
    // and every such move allocates tree nodes: a few a step while the shelf wakes and freezes
    // medals. Refreshing a box that has not moved costs a comparison.
    world.setForceUpdateAllAabbs(true);
}

}  // namespace medal
