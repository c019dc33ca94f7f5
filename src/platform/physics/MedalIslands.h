#pragma once
#include <BulletCollision/CollisionDispatch/btUnionFind.h>
#include <LinearMath/btAlignedObjectArray.h>

class btCollisionObject;
class btCollisionWorld;
class btConstraintSolver;
class btIDebugDraw;
class btPersistentManifold;
class btTypedConstraint;
struct btContactSolverInfo;

namespace medal {

struct PhysicsSettings;
class MedalDispatcher;

// Bullet's simulation islands, found and handed to the solver as Bullet's island manager and its
// world's island callback do: the same islands, the same bodies, manifolds and constraints in
// each group in the same order, the same batching of small islands, the same activation changes.
// What differs is how the passes read memory. Bullet sorts the manifolds of the awake islands by
// reading each one's bodies again at every comparison, and at 1200 medals those are spread over
// more memory than the cache holds. Here the island of each manifold is read once, in the walk
// over the manifolds, which asks the memory for them a few places ahead
// (PhysicsSettings::fetchAhead), and they are sorted by those numbers with the same sort Bullet
// uses: the same keys in the same order give the same order of manifolds. The walk over the
// bodies leaves alone the static ones that already hold what Bullet would write. On the
// 1200-medal table bench (quiet phase, one seed) Bullet's passes outside the solver took 2.4 ms a
// step, these 1.2, with the same pile bit for bit.
// The walk reads the dispatcher's entries rather than the manifolds, and a manifold known to be
// empty, which gives the solver no rows, is sorted with the others but not handed to the solver:
// it still counts towards the size of a batch, as in Bullet, so the groups stay Bullet's.
// The deterministic pair order of Bullet's dispatch info, and a world that does not split its
// islands, stay with Bullet's own passes (see MedalDynamicsWorld).
class MedalIslands {
public:
    MedalIslands(const PhysicsSettings& settings, MedalDispatcher& dispatcher);

    // As btDiscreteDynamicsWorld::calculateSimulationIslands: numbers the dynamic bodies, joins
    // them over the pairs, the predictive manifolds and the enabled constraints, and stores each
    // body's island in its island tag (-1 for static and kinematic bodies).
    void Find(btCollisionWorld& world, btPersistentManifold* const* predictive, int numPredictive,
              btTypedConstraint* const* constraints, int numConstraints);

    // As btDiscreteDynamicsWorld::solveConstraints with Bullet's island manager and callback, for
    // the islands of the last Find: the world's constraints sorted by island as Bullet sorts them.
    void Solve(btCollisionWorld& world, btConstraintSolver& solver, btContactSolverInfo& info,
               btTypedConstraint* const* constraints, int numConstraints, btIDebugDraw* debugDrawer);

private:
    struct Keyed {
        int island;
        btPersistentManifold* manifold;  // null when known to be empty
    };

    void UpdateSleeping(btCollisionObject** objects);
    void CollectManifolds();
    void SortManifolds();
    void SortConstraints(btTypedConstraint* const* constraints, int numConstraints);
    // `manifolds` holds the island's manifolds with points; `batched` counts the empty ones too.
    void AddIsland(btCollisionWorld& world, btConstraintSolver& solver, btContactSolverInfo& info,
                   btPersistentManifold** manifolds, int numManifolds, int batched, int island,
                   btTypedConstraint** constraints, int numConstraints, btIDebugDraw* debugDrawer);
    void SolveBatch(btCollisionWorld& world, btConstraintSolver& solver, btContactSolverInfo& info,
                    btIDebugDraw* debugDrawer);

    const PhysicsSettings& settings_;
    MedalDispatcher& dispatcher_;
    btUnionFind unionFind_;
    btAlignedObjectArray<int> dynamic_;  // the collision object index of each dynamic body
    btAlignedObjectArray<Keyed> keyed_;
    btAlignedObjectArray<btPersistentManifold*> sorted_;  // those of keyed_ with points, in its order
    btAlignedObjectArray<btTypedConstraint*> constraints_;  // the world's, sorted by island
    btAlignedObjectArray<btCollisionObject*> islandBodies_;
    btAlignedObjectArray<btCollisionObject*> batchBodies_;
    btAlignedObjectArray<btPersistentManifold*> batchManifolds_;
    btAlignedObjectArray<btTypedConstraint*> batchConstraints_;
    int batchManifoldCount_ = 0;  // batchManifolds_ and the empty manifolds of the same islands
};

}  // namespace medal
