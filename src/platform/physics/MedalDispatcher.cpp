#include "platform/physics/MedalDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/ContactSleeping.h"

namespace medal {

MedalDispatcher::MedalDispatcher(btCollisionConfiguration* configuration, const ContactSleeping& sleeping)
    : btCollisionDispatcher(configuration), sleeping_(sleeping) {}

bool MedalDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    // Bullet's check reads only the two bodies; whether they ride together reads the sleeping
    // records too, and is asked only of the pairs Bullet would process.
    return btCollisionDispatcher::needsCollision(body0, body1) && !sleeping_.RideTogether(*body0, *body1);
}

void MedalDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                                btDispatcher* dispatcher) {
    // Bullet's sorted pair order, and a near callback of someone else's, which may want the idle
    // pairs too, stay Bullet's.
    if (info.m_deterministicOverlappingPairs || getNearCallback() != &btCollisionDispatcher::defaultNearCallback) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
        return;
    }
    // The near callback adds and removes no pairs.
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    for (int i = 0, n = pairs.size(); i < n; ++i) {
        btBroadphasePair& pair = pairs[i];
        const auto* body0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* body1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (body0->isActive() || body1->isActive()) defaultNearCallback(pair, *this, info);
    }
}

btPersistentManifold* MedalDispatcher::getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
    entries_.push_back({body0, body1, true});
    return manifold;
}

void MedalDispatcher::releaseManifold(btPersistentManifold* manifold) {
    // Bullet moves its last manifold into the place of the one let go; the entries follow.
    const int index = manifold->m_index1a;
    btCollisionDispatcher::releaseManifold(manifold);
    entries_[index] = entries_[entries_.size() - 1];
    entries_.pop_back();
}

void MedalDispatcher::MarkEmpty(const btPersistentManifold& manifold, bool empty) {
    entries_[manifold.m_index1a].mayTouch = !empty;
}

}  // namespace medal
