#pragma once
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace medal {

class ContactSleeping;

// Bullet's collision dispatcher with three changes.
// It leaves out the pairs of bodies carried together (see ContactSleeping): a carried body and its
// carrier, or two bodies on the same carrier, move as one, so their contacts stay as they were
// found and the narrowphase would only find them again. Every other pair, those of carried bodies
// with still ones among them, is processed as Bullet does.
// Bullet's near callback leaves a pair of two inactive bodies (frozen medals, the table) at once,
// and most pairs of a pile are such: the dispatch tells them from their bodies' state without
// going through the pair cache's callback, the near callback and the check for each of them.
// Beside Bullet's array of manifolds it keeps, in the same order, what the passes over all of them
// read first: each manifold's two bodies, and whether it may hold points. Most manifolds of a
// pile are of medals whose boxes overlap while the medals do not touch, and a medal pair's
// algorithm says when its manifold is empty (MarkEmpty). The passes (contact sleeping, the
// trigger events, the sweep of fast medals) read these entries one after the other, in one
// compact array, and go to a manifold only when there is something in it to read.
class MedalDispatcher : public btCollisionDispatcher {
public:
    struct ManifoldEntry {
        const btCollisionObject* body0;
        const btCollisionObject* body1;
        // False only while the manifold is known to hold no points.
        bool mayTouch;
    };

    MedalDispatcher(btCollisionConfiguration* configuration, const ContactSleeping& sleeping);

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
    const ContactSleeping& sleeping_;
    btAlignedObjectArray<ManifoldEntry> entries_;
};

}  // namespace medal
