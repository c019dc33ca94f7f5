#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>

namespace medal {

struct PhysicsSettings;

// Bullet's collision dispatcher reading ahead in the passes over every pair or manifold of the
// world. Each pair's narrowphase reads the pair's proxies, its two bodies, its algorithm and that
// algorithm's manifold, all allocated apart from each other and, at 1200 medals, spread over more
// memory than the cache holds: the loop waited on memory for pair after pair. It visits the pairs
// in Bullet's order and calls the same near callback, and asks the memory for a pair's objects a
// few pairs before it gets there. The passes that walk the manifolds by index (Bullet's island
// building, contact sleeping, the trigger events) get the manifolds ahead of the one they ask for
// requested the same way.
class MedalDispatcher : public btCollisionDispatcher {
public:
    MedalDispatcher(btCollisionConfiguration* configuration, const PhysicsSettings& settings);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    using btCollisionDispatcher::getManifoldByIndexInternal;
    btPersistentManifold* getManifoldByIndexInternal(int index) override;

private:
    const PhysicsSettings& settings_;
    btManifoldArray ahead_;
};

}  // namespace medal
