#pragma once
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace medal {

// Bullet's sequential-impulse solver with its iteration over contact and friction rows in SSE.
// Bullet's Linux build compiles its own SSE rows out and solves every row in scalar code, about a
// quarter of all the work of a step while the shelf pushes the pile. The order of the rows, the
// shuffle, the clamping, the friction limits and every float operation are Bullet's, so the pile
// moves exactly as it did. Islands holding joints or rolling friction go to Bullet's own iteration.
class MedalConstraintSolver : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                  int numConstraints, const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

private:
    void Shuffle(btAlignedObjectArray<int>& order, int count);
};

}  // namespace medal
