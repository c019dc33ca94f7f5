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
// counted ahead in that list.
// Beside Bullet's array of manifolds it keeps, in the same order, what the passes over all of them
// read first: each manifold's two bodies, and whether it may hold points. Most manifolds of a
// large pile are of medals whose boxes overlap while the medals do not touch, and a medal pair's
// algorithm says when its manifold is empty (MarkEmpty). The passes (MedalIslands, contact
// sleeping, the trigger events) read these entries one after the other and go to a manifold only
// when there is something in it to read, instead of to one cache line of every manifold in a pool
// spread over megabytes.
class MedalDispatcher : public btCollisionDispatcher {
public:
    struct ManifoldEntry {
        const btCollisionObject* body0;
        const btCollisionObject* body1;
        // False only while the manifold is known to hold no points.
        bool mayTouch;
    };

    MedalDispatcher(btCollisionConfiguration* configuration, const PhysicsSettings& settings,
                    const ContactSleeping& sleeping);

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override;
    void releaseManifold(btPersistentManifold* manifold) override;

    // One entry per manifold, in the order of getInternalManifoldPointer.
    const ManifoldEntry* manifoldEntries() const { return entries_.size() ? &entries_[0] : nullptr; }
    // Told by the algorithm that alone writes the manifold's points, when it empties or fills it.
    void MarkEmpty(const btPersistentManifold& manifold, bool empty);

private:
    const PhysicsSettings& settings_;
    const ContactSleeping& sleeping_;
    btAlignedObjectArray<ManifoldEntry> entries_;
    btManifoldArray ahead_;
    // The pairs a dispatch processes, by their index.
    btAlignedObjectArray<int> live_;
};

}  // namespace medal
