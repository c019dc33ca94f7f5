#include "platform/physics/MedalBroadphase.h"

namespace medal {

namespace {

// Bullet's hashed pair cache, told which box is being moved and the volume it had before.
class MovingBoxPairCache : public btHashedOverlappingPairCache {
public:
    void Move(const btDbvtProxy& proxy) {
        mover_ = &proxy;
        before_ = proxy.leaf->volume;
    }
    void Moved() { mover_ = nullptr; }

    // While a box moves the only caller is Bullet's tree collider, which does not read the pair
    // it gets back.
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
        const btBroadphaseProxy* other = a == mover_ ? b : (b == mover_ ? a : nullptr);
        if (other && Intersect(static_cast<const btDbvtProxy*>(other)->leaf->volume, before_)) return nullptr;
        return btHashedOverlappingPairCache::addOverlappingPair(a, b);
    }

private:
    const btDbvtProxy* mover_ = nullptr;
    btDbvtVolume before_;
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
    pairs.Move(*static_cast<const btDbvtProxy*>(proxy));
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    pairs.Moved();
}

}  // namespace medal
