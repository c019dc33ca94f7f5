#pragma once
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace medal {

struct PhysicsSettings;

// Bullet's sequential-impulse solver with patch friction on face contacts and its row iteration
// in SSE. Bullet gives every contact point a normal row and two friction rows: twelve rows for a
// medal lying on another or on the table. A manifold of four points (a face on a face) keeps its
// normal rows but shares one friction patch: two friction rows at the centre of its points and a
// twist row about their mean normal, all limited by the sum of the manifold's normal impulses,
// seven rows in all. Smaller manifolds keep Bullet's rows. As in Bullet, normal rows are warm
// started from the last substep and friction rows start from zero. Islands holding joints or
// rolling friction go to Bullet's own conversion and iteration.
class MedalConstraintSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit MedalConstraintSolver(const PhysicsSettings& settings);

protected:
    void convertContacts(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& info) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                  int numConstraints, const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

private:
    // Normal rows that share friction rows: a face manifold's four points, or one point of a
    // smaller manifold. Its friction rows are the two along the surface, then the twist row if any.
    struct Patch {
        int firstContact;
        int contactCount;
        int firstFriction;
        int frictionCount;
    };

    bool NeedsBulletRows(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& info) const;
    void ConvertManifold(btPersistentManifold& manifold, const btContactSolverInfo& info);
    void AddFriction(Patch& patch, const btVector3& normal, const btVector3& onA, const btVector3& onB,
                     btManifoldPoint& cp, btCollisionObject* objA, btCollisionObject* objB, btScalar relaxation,
                     const btContactSolverInfo& info);
    void AddTwist(Patch& patch, const btVector3& normal, const btVector3& centre, btManifoldPoint& cp,
                  btCollisionObject* objA, btCollisionObject* objB, btScalar relaxation);
    void Shuffle(btAlignedObjectArray<int>& order, int count);

    const PhysicsSettings& settings_;
    // False while the island being solved went to Bullet's own rows.
    bool patched_ = false;
    std::vector<Patch> patches_;
};

}  // namespace medal
