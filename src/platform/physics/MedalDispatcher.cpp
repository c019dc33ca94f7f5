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
    // Read at every pair, as Bullet's loop does, in case a near callback changes the pairs.
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    // Each stage reads what the one before asked for: a pair's proxies, then its bodies' state,
    // then, only for a pair that will be processed, its algorithm and the bodies' poses, and last
    // the algorithm's manifolds. A pair of two frozen medals, most pairs of a large pile, costs
    // its proxies and its bodies' state alone.
    const int step = settings_.fetchAhead;
    const int proxies = 4 * step, state = 3 * step, algorithm = 2 * step, manifolds = step;
    for (int i = 0; i < pairs.size(); ++i) {
        const int count = pairs.size();
        if (i + proxies < count) {
            const btBroadphasePair& p = pairs[i + proxies];
            Fetch(p.m_pProxy0);
            Fetch(p.m_pProxy1);
        }
        if (i + state < count) {
            const btBroadphasePair& p = pairs[i + state];
            FetchBodyState(Body0(p));
            FetchBodyState(Body1(p));
        }
        if (i + algorithm < count && Processed(pairs[i + algorithm])) {
            const btBroadphasePair& p = pairs[i + algorithm];
            Fetch(Body0(p));
            Fetch(Body1(p));
            if (p.m_algorithm) Fetch(p.m_algorithm);
        }
        if (i + manifolds < count && pairs[i + manifolds].m_algorithm && Processed(pairs[i + manifolds])) {
            ahead_.resizeNoInitialize(0);
            pairs[i + manifolds].m_algorithm->getAllContactManifolds(ahead_);
            for (int k = 0; k < ahead_.size(); ++k) {
                // The first point is what a pair in contact reads next.
                FetchManifoldTail(ahead_[k]);
                Fetch(ahead_[k]);
            }
        }
        nearCallback(pairs[i], *this, info);
    }
}

btPersistentManifold* MedalDispatcher::getManifoldByIndexInternal(int index) {
    const int ahead = index + settings_.fetchAhead;
    if (ahead < m_manifoldsPtr.size()) FetchManifoldTail(m_manifoldsPtr[ahead]);
    return m_manifoldsPtr[index];
}

}  // namespace medal
