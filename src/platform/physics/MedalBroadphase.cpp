#include "platform/physics/MedalBroadphase.h"

namespace medal {

namespace {

// A box being moved and the volume it had before.
struct MovingBox {
    const btDbvtProxy* proxy;
    btDbvtVolume before;
};

// Bullet's hashed pair cache, told which box is being moved. It holds one pointer more than
// Bullet's cache, which still takes a heap block of the same size, so that the bodies and boxes
// made after it lie where they lie with Bullet's broadphase: holding the moving box itself (32
// bytes more) left 1200 medals about 4 % slower than this in six same-time runs, in the passes
// over bodies and pairs, more than the lookups save.
class MovingBoxPairCache : public btHashedOverlappingPairCache {
public:
    // While a box moves the only caller is Bullet's tree collider, which does not read the pair
    // it gets back.
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
        if (moving) {
            const btBroadphaseProxy* other = a == moving->proxy ? b : (b == moving->proxy ? a : nullptr);
            if (other && Intersect(static_cast<const btDbvtProxy*>(other)->leaf->volume, moving->before)) {
                return nullptr;
            }
        }
        return btHashedOverlappingPairCache::addOverlappingPair(a, b);
    }

    // Set for the time of a move.
    const MovingBox* moving = nullptr;
};

}  // namespace

// Allocated as Bullet allocates its own cache (the class's aligned allocator), and freed by Bullet
// as its own.
MedalBroadphase::MedalBroadphase() : btDbvtBroadphase(new MovingBoxPairCache()) { m_releasepaircache = true; }

void MedalBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    // Overlapping volumes need not have their pair when a negative margin leaves a volume smaller
    // than its box (moving the box to the fixed tree then grows the volume without a test), or
    // when a filter callback may turn down a pair that it lets in later.
    if (gDbvtMargin < 0 || m_paircache->getOverlapFilterCallback()) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    auto& pairs = *static_cast<MovingBoxPairCache*>(m_paircache);
    const auto* box = static_cast<const btDbvtProxy*>(proxy);
    const MovingBox moving{box, box->leaf->volume};
    pairs.moving = &moving;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    pairs.moving = nullptr;
}

}  // namespace medal
