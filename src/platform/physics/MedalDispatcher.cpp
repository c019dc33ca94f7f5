#include "platform/physics/MedalDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btQuickprof.h>

#include "platform/physics/ContactSleeping.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Prefetch.h"

namespace medal {

MedalDispatcher::MedalDispatcher(btCollisionConfiguration* configuration, const PhysicsSettings& settings,
                                 const ContactSleeping& sleeping)
    : btCollisionDispatcher(configuration), settings_(settings), sleeping_(sleeping) {}

bool MedalDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    // Bullet's check reads only the two bodies; whether they ride together reads the sleeping
    // records too, and is asked only of the pairs Bullet would process.
    return btCollisionDispatcher::needsCollision(body0, body1) && !sleeping_.RideTogether(*body0, *body1);
}

namespace {

const btCollisionObject* Body0(const btBroadphasePair& pair) {
    return static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
}
const btCollisionObject* Body1(const btBroadphasePair& pair) {
    return static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
}
// Bullet's near callback leaves a pair of two inactive bodies (frozen medals, the table) at once.
bool Processed(const btBroadphasePair& pair) { return Body0(pair)->isActive() || Body1(pair)->isActive(); }

}  // namespace

void MedalDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                                btDispatcher* dispatcher) {
    // Bullet sorts the pairs first for a deterministic order; that path stays Bullet's.
    if (info.m_deterministicOverlappingPairs) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
        return;
    }
    BT_PROFILE("processAllOverlappingPairs");
    btNearCallback nearCallback = getNearCallback();
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    const int count = pairs.size();
    const int step = settings_.fetchAhead;
    // Bullet's near callback leaves a pair of two inactive bodies (frozen medals, the table) at
    // once, and most pairs of a large pile are such. A first pass reads only each pair's proxies
    // and its bodies' state and lists the pairs that will be processed; another near callback is
    // given every pair.
    const bool skipIdle = nearCallback == &btCollisionDispatcher::defaultNearCallback;
    live_.resizeNoInitialize(0);
    for (int i = 0; i < count; ++i) {
        FetchPairBodiesAhead(&pairs[0], i, count, step);
        if (!skipIdle || Processed(pairs[i])) live_.push_back(i);
    }
    // The listed pairs in Bullet's order, each asking for what the pairs a few places ahead in the
    // list read: their proxies (the first pass's reads of them are gone from the cache at 1200
    // medals), then, once those have come, their bodies' poses and algorithm, then, once the
    // algorithm has come, its manifolds. Counted in the list rather than in the pairs, the requests
    // go out as early however many idle pairs lie between. No near callback of this world adds or
    // removes pairs.
    const int n = live_.size();
    for (int k = 0; k < n; ++k) {
        if (k + 3 * step < n) {
            const btBroadphasePair& p = pairs[live_[k + 3 * step]];
            Fetch(p.m_pProxy0);
            Fetch(p.m_pProxy1);
        }
        if (k + 2 * step < n) {
            const btBroadphasePair& p = pairs[live_[k + 2 * step]];
            Fetch(Body0(p));
            Fetch(Body1(p));
            if (p.m_algorithm) FetchAlgorithm(p.m_algorithm);
        }
        if (k + step < n && pairs[live_[k + step]].m_algorithm) {
            ahead_.resizeNoInitialize(0);
            pairs[live_[k + step]].m_algorithm->getAllContactManifolds(ahead_);
            // A pair in contact matches its old points to the new ones and writes them whole.
            for (int m = 0; m < ahead_.size(); ++m) FetchManifold(ahead_[m]);
        }
        nearCallback(pairs[live_[k]], *this, info);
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
