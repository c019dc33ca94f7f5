#pragma once
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace medal {

class ContactSleeping;
struct PhysicsSettings;

// Bullet's collision dispatcher with two changes.
// It leaves out the pairs of bodies carried together (see ContactSleeping): a carried body and its
// carrier, or two bodies on the same carrier, move as one, so their contacts stay as they were
// found and the narrowphase would only find them again. Every other pair, those of carried bodies
// with still ones among them, is processed as Bullet does.
// It reads ahead in the passes over every pair or manifold of the world. Each pair's narrowphase
// reads the pair's proxies, its two bodies, its algorithm and that algorithm's manifold, all
// allocated apart from each other and, at 1200 medals, spread over more memory than the cache
// holds: the loop waited on memory for pair after pair. It visits the pairs in Bullet's order and
// asks the memory for a pair's objects a few pairs before it gets there, each object once what
// points to it has arrived. A pair Bullet's near callback leaves out at once, two frozen medals or
// a frozen medal and the table (most pairs of a large pile), costs only its bodies' state: a first
// pass lists the other pairs, and the near callback is called for those, with the requests
// counted ahead in that list. The passes that walk the manifolds by index (MedalIslands, contact
// sleeping, the trigger events) get the manifolds ahead of the one they ask for requested the
// same way.
class MedalDispatcher : public btCollisionDispatcher {
public:
    MedalDispatcher(btCollisionConfiguration* configuration, const PhysicsSettings& settings,
                    const ContactSleeping& sleeping);

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    using btCollisionDispatcher::getManifoldByIndexInternal;
    btPersistentManifold* getManifoldByIndexInternal(int index) override;

private:
    const PhysicsSettings& settings_;
    const ContactSleeping& sleeping_;
    btManifoldArray ahead_;
    // The pairs a dispatch processes, by their index.
    btAlignedObjectArray<int> live_;
};

}  // namespace medal
